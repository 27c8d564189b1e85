/*
 * Bundles the functions that build the panels' views; no view exists until one of them is called.
 */
#include "screens/panelcontent.h"

#include "screens/blockednotice.h"
#include "screens/breakview.h"
#include "screens/moodcue.h"

namespace orvane::app {

PanelContent makePanelContent(SessionController &controller, MoodVariety &moods,
                              const QString &mediaFolder) {
    PanelContent content;
    // The folder is captured by copy, since the lambda can outlive the caller's string.
    content.breakView = [&controller, &moods, mediaFolder](bool isPrimary) -> QWidget * {
        return new BreakView(controller, moods, mediaFolder, isPrimary);
    };
    content.cueView = &makeMoodCue;
    content.noticeView = &makeBlockedNoticeView;
    return content;
}

} // namespace orvane::app
