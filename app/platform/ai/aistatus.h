#pragma once

namespace orvane::app {

// Whether the builder's language model can be used now. On this system it is a model server on
// this computer: `needsNewerSystem` never occurs; no address is `intelligenceOff`, an address
// off this computer `deviceNotEligible`, a server that is loading or lacks the model
// `modelNotReady`, one that does not answer `unavailable`.
enum class AIStatus {
    ready,
    needsNewerSystem,
    deviceNotEligible,
    intelligenceOff,
    modelNotReady,
    unavailable,
};

} // namespace orvane::app
