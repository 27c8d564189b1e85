// A model server's answer on arbitrary bytes, read both as a whole chat completion and as the
// plan inside one: a decoding error of one of the decoding kinds, or a plan within the client's
// limits whose stored form reads back equal and which the assembler turns into a draft.
#include "orvane/plan/modelprotocol.h"
#include "orvane/plan/planassembler.h"
#include "orvane/plan/plantext.h"
#include "orvane/store/jsoncodec.h"

#include "fuzz_roundtrip.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace orvane;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    (void)modelprotocol::answerContent(bytes);
    (void)modelprotocol::isContextOverflow(bytes);
    (void)modelprotocol::modelIds(bytes);

    auto intent = modelprotocol::decodeIntent(bytes);
    if (!intent) {
        switch (intent.error().kind) {
        case Error::Kind::keyNotFound:
        case Error::Kind::valueNotFound:
        case Error::Kind::typeMismatch:
        case Error::Kind::dataCorrupted:
            return 0;
        case Error::Kind::invalidValue:
        case Error::Kind::readFailed:
        case Error::Kind::writeFailed:
        case Error::Kind::serviceFailed:
        case Error::Kind::addressRefused:
        case Error::Kind::connectionFailed:
        case Error::Kind::timedOut:
        case Error::Kind::httpStatus:
        case Error::Kind::answerTooLarge:
        case Error::Kind::contextOverflow:
            fuzz::broken("decoding failed with a kind it never gives", &intent.error());
        }
        fuzz::broken("unknown error kind");
    }
    if (intent->tasks.size() > 4)
        fuzz::broken("more than four tasks kept");
    if (graphemeCount(intent->name) > maxNameGraphemes)
        fuzz::broken("a name longer than the limit");
    auto text = encodeJSON(*intent);
    if (!text)
        fuzz::broken("a decoded plan does not encode", &text.error());
    auto again = modelprotocol::decodeIntent(*text);
    if (!again || !(*again == *intent))
        fuzz::broken("the plan changed on its way through its stored form");
    (void)PlanAssembler().draft(intent->intent(), bytes, std::nullopt);
    return 0;
}
