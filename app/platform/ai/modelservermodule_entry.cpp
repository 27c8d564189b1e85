// What the model server module exports: the entry points the app looks up by name
// (modelservermodule.h), each checked here against the type the app expects of it.

#include "platform/ai/modelserverhttp.h"
#include "platform/ai/modelservermodule.h"

#include <type_traits>

#define ORVANE_MODELSERVER_EXPORT extern "C" __attribute__((visibility("default")))

using orvane::app::ModelServerModule;
using orvane::app::ModelServerTransport;

ORVANE_MODELSERVER_EXPORT const char *orvane_modelserver_build() {
    return ORVANE_MODULE_BUILD;
}

ORVANE_MODELSERVER_EXPORT ModelServerTransport *
orvane_modelserver_new_transport(ModelServerTransport::Resolver resolver,
                                 ModelServerTransport::IsLoopback *isLoopback) {
    return new orvane::app::HttpModelServerTransport(std::move(resolver), isLoopback);
}

static_assert(std::is_same_v<decltype(orvane_modelserver_build), ModelServerModule::BuildFunction>);
static_assert(std::is_same_v<decltype(orvane_modelserver_new_transport),
                             ModelServerModule::NewTransportFunction>);
