#include "recognition/main_road.h"

#include <utility>

namespace recognition {

MainRoad::MainRoad(MainWindowView& view, std::string dataDirectory, std::string engineDirectory,
                   ScreenCapture captureScreen)
    : m_view(view), m_dataDirectory(std::move(dataDirectory)), m_renderer(m_dataDirectory, std::move(engineDirectory)),
      m_captureScreen(std::move(captureScreen)) {}

SymbolParameters MainRoad::currentSymbol() const {
    return {m_view.dataText(), m_view.levelIndex(), m_view.versionIndex(), m_view.maskIndex()};
}

} // namespace recognition
