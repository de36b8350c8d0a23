// The theme the desktop asks for follows the application palette's window
// colour: dark below a lightness of one half.
#include <gtest/gtest.h>

#include "platform/testing/simulate.h"
#include "platform/theme.h"

TEST(DesktopTheme, ADarkPalettePicksTheDarkTheme) {
    const struct {
        TColor window;
        TThemeKind theme;
    } cases[] = {
        {0x00EFEFEF, tkLight},                         // the toolkit's own light grey
        {0x00FFFFFF, tkLight}, {0x00808080, tkLight},  // lightness 128 / 255, just above one half
        {0x007F7F7F, tkDark},                          // 127 / 255, just below
        {0x00353535, tkDark},                          // a dark desktop's grey
        {0x00400000, tkDark},                          // deep navy
    };
    const TColor before = simulate::setPaletteWindowColour(cases[0].window);
    for (const auto& c : cases) {
        simulate::setPaletteWindowColour(c.window);
        EXPECT_EQ(DesktopTheme(), c.theme) << std::hex << c.window;
    }
    simulate::setPaletteWindowColour(before);
}
