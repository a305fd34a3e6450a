// SPDX-License-Identifier: GPL-3.0-or-later
// The main window started over a program folder prepared first (settings, language files), with
// helpers for the options and About panels.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "panel_fixture.h"

namespace rondelo::testing {

class PreparedFolderFixture : public PanelFixture {
protected:
    // Files to lay down before the window starts, as (path under the program folder, bytes).
    virtual std::vector<std::pair<std::string, std::string>> Files() const { return {}; }

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        for (const auto& [relative, bytes] : Files()) write(relative, bytes);
        PanelFixture::SetUp();
    }

    std::filesystem::path folder() const { return dir_.path().toStdString(); }
    std::filesystem::path configDir() { return form().Files().Folders().config; }

    void write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories((folder() / relative).parent_path());
        std::ofstream(folder() / relative, std::ios::binary) << bytes;
    }

    std::string read(const std::string& relative) const {
        std::ifstream in(folder() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // A language file of the 35 entries, each "<prefix> <number>".
    static std::string LanguageFile(const std::string& prefix) {
        std::string text;
        for (int n = 0; n < TextCount; ++n) text += prefix + " " + std::to_string(n) + "\r\n";
        return text;
    }

    void press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(widget, button, Qt::NoModifier, widget->rect().center());
    }
    void release(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(widget, button, Qt::NoModifier, widget->rect().center());
    }

    // Keys reach the active window only.
    void escape() {
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(&form(), Qt::Key_Escape);
    }

    // The panel controls that are not hidden, of the frames and of `own`.
    Names shownAmong(const Names& own) {
        Names shown = shownPanelControls();
        for (const std::string& name : own) addIfShown(shown, name);
        return shown;
    }
};

}  // namespace rondelo::testing
