// Lists saved from a shared view of their elements (JSONStore::save of a span).
#include "model/model_codec_p.h"

#include <span>

namespace orvane {

template Result<void>
encodeJSON<std::span<const SessionLogEntry>>(const std::span<const SessionLogEntry> &,
                                             const ByteSink &);

} // namespace orvane
