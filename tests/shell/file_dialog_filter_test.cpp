#include "shell/file_dialogs.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
    const char* name;
    const char* filter;
    const char* qtFilter;
};

TEST(FileDialogFilter, SplitsNameAndPatternsIntoQtsForm) {
    const FilterCase cases[] = {
        {"open", "*.jpg *.bmp *.tif *.gif *.png|*.jpg;*.bmp;*.tif;*.gif;*.png",
         "*.jpg *.bmp *.tif *.gif *.png (*.jpg *.bmp *.tif *.gif *.png)"},
        {"export", "*.pdf|*.pdf", "*.pdf (*.pdf)"},
        {"named", "图片|*.JPG", "图片 (*.JPG)"},
        {"no bar", "*.tif", "*.tif"},
    };
    for (const FilterCase& filter : cases) {
        SCOPED_TRACE(filter.name);
        EXPECT_EQ(shell::qtFileFilter(filter.filter), QString::fromUtf8(filter.qtFilter));
    }
}

} // namespace
