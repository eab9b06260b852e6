#include "platform/cp936_text.h"
#include "platform/file_io.h"
#include "recognition/decoder_package.h"
#include "recognition/main_road.h"
#include "recognition/message_texts.h"
#include "recognition/recognition_messages.h"

#include <cmath>
#include <vector>

namespace recognition {

void MainRoad::RecognizePicture(const std::string& workingJpegPath) {
    std::vector<std::string> dataTexts;
    std::vector<std::int32_t> levels, versions, point0X, point0Y, point1X, point1Y, point3X, point3Y, point2X, point2Y;
    std::int32_t symbolCount = 0;
    const std::int32_t status = tavok::开始解码二维码(workingJpegPath, dataTexts, levels, versions, symbolCount, point0X,
                                                     point0Y, point1X, point1Y, point3X, point3Y, point2X, point2Y);
    platform::deleteFile(workingJpegPath);
    if (status != 0) {
        const StatusMessage message = messageForDecodeStatus(status);
        m_view.showMessage(message.text, message.flags, messageTitle);
        return;
    }

    static const std::string failedSentence = platform::utf8ToCp936UntilUnmappable(recognitionFailedText);
    m_view.setDataText(dataTexts[0]);
    if (dataTexts[0] == failedSentence)
        return;
    m_view.setLevelIndex(levels[0]);
    m_view.setVersionIndex(versions[0]);
    m_view.setMaskIndex(0);
    m_pictureImage.crop(point0X[0], point0Y[0], point2X[0], point2Y[0]);
    m_view.setSourcePicture(m_pictureImage.saveBytes(platform::PictureFormat::Jpeg));
    RegeneratePreview();
    m_view.showBalloon(m_balloonAnchorX, m_balloonAnchorY, maskHintText);
}

void MainRoad::UpdateBalloonAnchor() {
    const PixelRect frame = m_view.windowFrame();
    const PixelRect client = m_view.clientArea();
    const PixelRect stepper = m_view.maskStepperRect();
    const double x = frame.left + (frame.width - client.width) / 2.0 + stepper.left + stepper.width / 2.0;
    const double y = frame.top + frame.height - client.height - 3 + stepper.top + stepper.height / 2.0;
    m_balloonAnchorX = static_cast<std::int32_t>(std::trunc(x));
    m_balloonAnchorY = static_cast<std::int32_t>(std::trunc(y));
}

} // namespace recognition
