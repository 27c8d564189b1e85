#pragma once

#include <QString>

namespace orvane::app {

// What the app's own modules share (mediamodule.h, the model server's client): each is a shared
// object installed with the app, at a place fixed when it was built relative to the program's own
// file, opened at its first use, and only by the build of the app it comes from, because the two
// hand each other their C++ objects as they are.
namespace appmodule {

// The file at `fromProgram` (relative to the folder of this program's own file); empty when that
// file is not known.
QString besideProgram(const char *fromProgram);

// Opens the module in the file at `path` for good and checks that its `buildEntry` (a
// `const char *()`) names this build. Null, with the reason in `error`, when it does not load,
// has no such entry (`what` names the module in that reason) or comes from another build.
void *open(const QString &path, const char *buildEntry, const QString &what, QString &error);

// The entry point `name` of a module open() gave, null when it has none.
void *entry(void *module, const char *name);

// Lets go of a module none of whose code is in use.
void close(void *module);

} // namespace appmodule

} // namespace orvane::app
