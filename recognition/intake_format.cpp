#include "recognition/intake_format.h"

#include <array>

namespace recognition {

std::optional<IntakeFormat> intakeFormatOf(const std::string& path) {
    using platform::PictureFormat;
    struct Row {
        const char* ending;
        IntakeFormat intake;
    };
    static constexpr std::array<Row, 5> table{{
        {".bmp", {PictureFormat::Bmp, false}},
        {".gif", {PictureFormat::Gif, false}},
        {".jpg", {PictureFormat::Jpeg, false}},
        {".tif", {PictureFormat::Tiff, false}},
        {".png", {PictureFormat::Jpeg, true}},
    }};
    for (const Row& row : table)
        if (platform::endsWithIgnoringCase(path, row.ending))
            return row.intake;
    return std::nullopt;
}

} // namespace recognition
