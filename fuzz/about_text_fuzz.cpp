#include "fuzz_application.h"
#include "fuzz_target.h"
#include "online/about_text.h"
#include "reply_proxy.h"
#include "site_settings.h"

#include <chrono>
#include <cstdlib>

// The about text: the input is the maker's page, then a line "--second--", then the second
// site's page. The window shows a text without the marker, or says it failed and is destroyed.
namespace {

using namespace std::chrono_literals;

class SilentAboutView : public online::AboutView {
public:
    online::MessageBoxButton showMessageBox(const std::string&, const std::string&,
                                            online::MessageBoxFlags) override {
        ++boxes;
        return online::MessageBoxButton::Ok;
    }
    void processPendingEvents() override {}
    void setAboutText(const std::string& cp936Text) override {
        text = cp936Text;
        ++texts;
    }
    void destroyWindow() override { destroyed = true; }

    int boxes = 0;
    int texts = 0;
    bool destroyed = false;
    std::string text;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [maker, second] = fuzzsupport::splitAt(fuzzsupport::asText(data, size), "\n--second--\n");
    const fuzzsupport::ReplyProxy proxy({
        {"http://www.bellorn.example/qt/yz/gy.php", std::string(maker)},
        {"http://www2.bellorn.example/qt/yz/gy.php", std::string(second)},
    });
    SilentAboutView view;
    const online::AboutSites sites{
        "www.bellorn.example", "www2.bellorn.example", site_settings::aboutTextMarker, {500ms, 2000ms}};
    online::LoadAboutText(view, sites);
    const bool shown = view.texts == 1 && view.boxes == 0 && !view.destroyed;
    const bool failed = view.texts == 0 && view.boxes == 1 && view.destroyed;
    if (!(shown || failed))
        std::abort();
    return 0;
}
