#include "engine/platform/Device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(Device, ReadsTheLanguageFromTheLocale) {
    // A value left over from the shell could win over LANG, as LC_ALL does at the end of this
    // test.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
    // Country and encoding are optional, and "arn" must not be taken for the two-letter code "ar"
    // that it starts with.
    const std::pair<const char*, SystemLanguage> cases[] = {{"pt_PT.UTF-8", SystemLanguage::Portuguese},
                                                            {"uk", SystemLanguage::Ukrainian},
                                                            {"ja_JP", SystemLanguage::Unknown},
                                                            {"arn_CL", SystemLanguage::Unknown},
                                                            {"C.UTF-8", SystemLanguage::Unknown}};
    for (const auto& [locale, language] : cases) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(Device::Language(), language) << locale;
    }
    setenv("LC_ALL", "de_DE", 1);
    EXPECT_EQ(Device::Language(), SystemLanguage::German);
}

TEST(Device, KeepsDataInTheUsersDataFolder) {
    setenv("HOME", "/home/ana", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Device::DataFolder(), "/data/trickdeck");
    // A relative path does not count, so the folder is built from HOME instead.
    setenv("XDG_DATA_HOME", "not/absolute", 1);
    EXPECT_EQ(Device::DataFolder(), "/home/ana/.local/share/trickdeck");
}

TEST(Device, OpensOnlyWebAddressesAndHandsThemOverUntouched) {
    std::string folder = testing::TempDir() + "browser-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs the string's own buffer.
    ASSERT_TRUE(mkdtemp(folder.data()));
    // Opening a pipe for reading blocks until somebody opens it for writing, so the read below
    // waits for the script without polling.
    ASSERT_EQ(mkfifo((folder + "/opened").c_str(), S_IRWXU), 0);
    // With only this empty folder on the path, no installed browser can be found.
    setenv("PATH", folder.c_str(), 1);
    EXPECT_FALSE(Device::OpenPage("https://example.org")) << "there is no browser yet";

    // "$*" joins all arguments, so an additional one would show up in the line read back.
    std::ofstream(folder + "/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$*\" > " << folder << "/opened\n";
    chmod((folder + "/xdg-open").c_str(), S_IRWXU);
    for (const char* address : {"", "--help", "file:///etc/passwd", "https://a b", "https://a\nb"}) {
        EXPECT_FALSE(Device::OpenPage(address)) << address;
    }

    // A shell would run or split several parts of this address; it arrives unchanged only if none
    // interprets it.
    const std::string tricky = "https://example.org/$(id);'a'&b=`id`";
    ASSERT_TRUE(Device::OpenPage(tricky));
    std::string opened;
    std::getline(std::ifstream(folder + "/opened"), opened);
    EXPECT_EQ(opened, tricky);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
