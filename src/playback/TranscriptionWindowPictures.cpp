// The picture row of the transcription window: going to where a picture was shown, by its
// button or by the picture keys.
#include <QProgressBar>
#include <algorithm>

#include "core/Files.h"
#include "playback/PictureJumpRow.h"
#include "playback/PictureJumps.h"
#include "playback/RecordingPicker.h"
#include "playback/TranscriptionWindow.h"

namespace parlara {

void TranscriptionWindow::JumpToPicture(int entry) {
    if (entry < 0 || entry >= picPictures->count()) return;
    // Stopped, or not played yet: the pupil asked to hear that picture, so it plays from there.
    if (!Playing()) {
        playFrom(entry);
        return;
    }
    const auto result = transport_.jump(picPictures->starts().at(entry));
    if (result != TypingTransport::Start::DidNotStart) showChosenPicture(entry);
    reportStart(result);
}

void TranscriptionWindow::StepPicture(int step) {
    if (picGetStory->isVisibleTo(this) || picPictures->count() == 0) return;
    if (const auto to = NeighbourPicture(picPictures->current(), picPictures->count(), step)) {
        JumpToPicture(*to);
    }
}

void TranscriptionWindow::showChosenPicture(int entry) {
    pictures.showing(entry);
    pbWhereAreWe->setValue(
        int(std::min<qint64>(picPictures->starts().value(entry), pbWhereAreWe->maximum())));
    if (entry < filListPics.size() && ItemExists(filListPics.at(entry))) {
        LoadMainPic(filListPics.at(entry));
    } else {
        picPictures->markCurrent(entry);
    }
}

}  // namespace parlara
