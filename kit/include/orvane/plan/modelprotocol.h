#pragma once

#include "orvane/plan/aiintent.h"
#include "orvane/util/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// What the builder says to a model server that speaks the OpenAI-compatible chat protocol
// with schema-constrained answers, and how it reads what comes back.
namespace modelprotocol {

// The instructions every new conversation starts with: twelve lines joined by line feeds.
std::string_view instructions();
// The JSON schema of AIIntent, one fixed text.
std::string_view schemaText();

// One earlier turn of the conversation: the request as sent and the answer's raw content.
struct Exchange {
    std::string request;
    std::string answer;

    friend bool operator==(const Exchange &, const Exchange &) = default;
};

// The body of POST /v1/chat/completions. Every text (model, requests, answers) travels as a
// JSON string; text that is not UTF-8 is an invalidValue error.
Result<std::string> requestBody(std::string_view model, const std::vector<Exchange> &transcript,
                                std::string_view request);

// The raw content of the first choice of a chat completion: the text that must hold an
// AIIntent. Fails when the body is no completion, has no choices, or was cut off by the
// server's token limit.
Result<std::string> answerContent(std::string_view body);

// An AIIntent from the answer's content, strictly: one JSON object, every key present with
// its own type, whole numbers the codec's integer holds, the enumerations' own strings. Bounds
// are left to the assembler; more than four tasks keep the first four; names lose control
// characters and are cut at 80 graphemes.
Result<AIIntent> decodeIntent(std::string_view content);

// Whether an error body says the conversation no longer fits the model's context (llama.cpp's
// type "exceed_context_size_error", OpenAI's code "context_length_exceeded").
bool isContextOverflow(std::string_view body);

// The model ids of a GET /v1/models listing, in order; fails when the body is no listing.
Result<std::vector<std::string>> modelIds(std::string_view body);

} // namespace modelprotocol

} // namespace orvane
