#pragma once

#include "platform/blockednoticepresenter.h"

class QWidget;

namespace orvane::app {

// The notice's view; the presenter owns and places it.
QWidget *makeBlockedNoticeView(const BlockedNoticeContent &content);

} // namespace orvane::app
