/*
 * Takes a picture in from an open dialog, a drop or a screen capture, all of which end in
 * ImportPicture. That method checks the size, then the format, decodes into m_pictureImage, writes
 * a JPEG working copy and passes the copy's path to recognition. A refused check or a failed
 * decode shows a message and stops there. m_currentPicturePath keeps the source path, from which
 * the export proposes its file name.
 */
#include "platform/file_io.h"
#include "platform/pause.h"
#include "recognition/intake_format.h"
#include "recognition/main_road.h"
#include "recognition/message_texts.h"
#include "recognition/png_to_jpeg.h"
#include "recognition/working_file_name.h"

#include <optional>

namespace recognition {

namespace {

// 100 * 1024 * 1024 bytes; a file of exactly this size is still accepted.
constexpr std::int64_t maxSourceFileBytes = 104'857'600;
constexpr const char* openFilter = "*.jpg *.bmp *.tif *.gif *.png|*.jpg;*.bmp;*.tif;*.gif;*.png";

} // namespace

void MainRoad::ImportPicture(const std::string& path) {
    // Comes first because the steps below read the whole file into memory.
    if (platform::fileSize(path) > maxSourceFileBytes) {
        m_view.showMessage("文件不能大于100M", plainMessage, messageTitle);
        return;
    }
    const std::optional<IntakeFormat> intake = intakeFormatOf(path);
    if (!intake) {
        m_view.showMessage("不支持此格式！", informationMessage, messageTitle);
        return;
    }
    // On the converting branch, intake->format has to describe the converted bytes, not the source
    // file.
    const bool loaded = intake->convertToJpeg
                            ? m_pictureImage.loadBytes(ConvertImageToJpeg(platform::readFile(path)), intake->format)
                            : m_pictureImage.loadFile(path, intake->format);
    if (!loaded) {
        m_view.showMessage("图像错误！", informationMessage, messageTitle);
        return;
    }
    // The name is built from the file's content, not its path, so the source must still exist at
    // this point.
    const std::string workingJpeg = workingFileName(m_dataDirectory, platform::readFile(path), tickStamp(), ".jpg");
    m_pictureImage.saveFile(workingJpeg, platform::PictureFormat::Jpeg);
    RecognizePicture(workingJpeg);
}

void MainRoad::OpenPictureFile() {
    const std::optional<std::string> chosen = m_view.askOpenPath(openFilter);
    if (!chosen)
        return;
    // Set before the import and kept even when the import is refused.
    m_currentPicturePath = *chosen;
    ImportPicture(*chosen);
}

// Paths are separated by CR LF: "a.jpg\r\nb.jpg" yields "a.jpg". Without a separator, find gives
// npos and substr takes the whole text.
void MainRoad::OnFilesDropped(const std::string& paths) {
    if (paths.empty()) {
        m_view.showMessage("没有接收到文件", plainMessage, messageTitle);
        return;
    }
    // Only the first of the dropped paths is taken in.
    const std::string first = paths.substr(0, paths.find("\r\n"));
    ImportPicture(first);
    m_currentPicturePath = first;
}

void MainRoad::ImportFromScreen() {
    m_view.hideWindow();
    // Gives the hidden window time to leave the screen; otherwise it could appear in the capture.
    platform::pause(500);
    const std::string captureFile = m_dataDirectory + tickStamp() + ".jpg";
    if (!m_captureScreen(captureFile)) {
        // A capture that failed half way leaves nothing behind.
        platform::deleteFile(captureFile);
        // The window was hidden above, so the failure path has to bring it back before it reports.
        m_view.showWindow();
        m_view.showMessage("截取屏幕图片失败", plainMessage, messageTitle);
        return;
    }
    m_currentPicturePath = captureFile;
    platform::pause(100);
    m_view.showWindow();
    platform::pause(50);
    ImportPicture(captureFile);
    // Recognition was given the working copy made in ImportPicture, so the capture can go. Its
    // path stays in m_currentPicturePath as a source for names.
    platform::deleteFile(captureFile);
}

} // namespace recognition
