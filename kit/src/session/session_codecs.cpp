/*
 * Instantiates the codecs of the five session types in one translation unit.
 */
#include "session/session_codec_p.h"

namespace orvane {

ORVANE_CODEC_INSTANTIATE(Phase)
ORVANE_CODEC_INSTANTIATE(ResumePoint)
ORVANE_CODEC_INSTANTIATE(SessionSettings)
ORVANE_CODEC_INSTANTIATE(SessionConfig)
ORVANE_CODEC_INSTANTIATE(SessionState)

} // namespace orvane
