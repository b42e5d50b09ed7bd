/*
 * Checks where the resource root comes from and how names are resolved and read against it, using
 * real files in a temporary folder. The object under test is one process-wide instance, so the
 * fixture saves its root, points it at a fresh folder with three known files, and restores the old
 * root afterwards. The tests pass both packaged names, which depend on that root, and absolute
 * paths, which do not.
 */
#include "engine/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = files()->getResourceRoot();
        files()->setResourceRoot(root_.path());
        root_.write("Configs/life.json", "{\"a\":1}");
        // The length is given because the content begins with a NUL; as a plain C string it would
        // end there and the file would be empty.
        root_.write("fonts/blob.bin", std::string("\0\x01\xff\0", 4));
        root_.write("Configs/empty.txt", "");
    }
    // Runs before root_ is destroyed, so the shared instance never keeps a root that has been
    // removed.
    void TearDown() override { files()->setResourceRoot(saved_); }
    static FileUtils* files() { return FileUtils::getInstance(); }

    TempFolder root_;
    std::string saved_;
};

TEST(FileUtilsDefaults, TheRootComesFromTheVariableTheHostNames) {
    constexpr const char* kVariable = "ENGINE_TEST_RESOURCES";
    const std::string before = FileUtils::getInstance()->getResourceRoot();
    TempFolder folder;
    ::setenv(kVariable, folder.path().c_str(), 1);
    EXPECT_TRUE(FileUtils::getInstance()->useResourcesVariable(kVariable));
    EXPECT_EQ(FileUtils::getInstance()->getResourceRoot(), folder.path());
    // nullptr stands for an unset variable. The root is reset to `before` on each pass, as the
    // successful call above left it at the temporary folder and the comparison would fail.
    for (const char* value : std::initializer_list<const char*>{"", nullptr}) {
        SCOPED_TRACE(value ? "empty" : "unset");
        FileUtils::getInstance()->setResourceRoot(before);
        if (value)
            ::setenv(kVariable, value, 1);
        else
            ::unsetenv(kVariable);
        EXPECT_FALSE(FileUtils::getInstance()->useResourcesVariable(kVariable));
        EXPECT_EQ(FileUtils::getInstance()->getResourceRoot(), before);
    }
}

TEST_F(FileUtilsTest, ResolvesPackagedNamesUnderTheRoot) {
    struct Case {
        std::string name;
        std::string expected;  // relative to the root, "" for none
    };
    const Case cases[] = {
        {"Configs/life.json", "Configs/life.json"},
        {"fonts/blob.bin", "fonts/blob.bin"},
        {"Configs/empty.txt", "Configs/empty.txt"},
        {"Configs/missing.json", ""},
        {"Configs", ""},  // a folder is not a file
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No match is kept apart because root_.file("") would give the root plus a slash, not the
        // empty string that is expected.
        std::string expected = c.expected.empty() ? "" : root_.file(c.expected);
        EXPECT_EQ(files()->fullPathForFilename(c.name), expected);
        EXPECT_EQ(files()->isFileExist(c.name), !c.expected.empty());
    }
}

TEST_F(FileUtilsTest, AbsolutePathsResolveToThemselves) {
    const std::string full = root_.file("Configs/life.json");
    EXPECT_EQ(files()->fullPathForFilename(full), full);
    // An absolute path is not simply echoed back: the file has to exist.
    EXPECT_EQ(files()->fullPathForFilename(root_.file("nothing.json")), "");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndGivesEmptyWhenUnreadable) {
    EXPECT_EQ(files()->getStringFromFile("Configs/life.json"), "{\"a\":1}");
    EXPECT_EQ(files()->getStringFromFile(root_.file("Configs/life.json")), "{\"a\":1}");
    EXPECT_EQ(files()->getStringFromFile("fonts/blob.bin"), std::string("\0\x01\xff\0", 4));
    const std::vector<unsigned char> blob{0, 1, 0xff, 0};
    EXPECT_EQ(files()->getDataFromFile("fonts/blob.bin"), blob);

    // A missing file reads the same as an empty one; isFileExist is what tells them apart.
    EXPECT_EQ(files()->getStringFromFile("Configs/missing.json"), "");
    EXPECT_EQ(files()->getStringFromFile("Configs"), "");
    EXPECT_TRUE(files()->getDataFromFile("Configs/missing.json").empty());
}

TEST_F(FileUtilsTest, ChangingTheRootChangesWhatResolves) {
    TempFolder other;
    other.write("Configs/life.json", "other");
    files()->setResourceRoot(other.path());
    EXPECT_EQ(files()->getStringFromFile("Configs/life.json"), "other");
    // The blob exists only in the first folder, so this shows that a new root replaces the old one
    // instead of adding to it.
    EXPECT_EQ(files()->fullPathForFilename("fonts/blob.bin"), "");
}

TEST_F(FileUtilsTest, RelativeRootGivesFullPathsThatReadBack) {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path();
    // For a root such as /tmp/x the working folder becomes /tmp and the root is given as plain x.
    std::filesystem::current_path(std::filesystem::path(root_.path()).parent_path(), ec);
    ASSERT_FALSE(ec);
    files()->setResourceRoot(std::filesystem::path(root_.path()).filename().string());
    std::filesystem::current_path(cwd);  // the root must not depend on the folder we started in

    const std::string full = files()->fullPathForFilename("Configs/life.json");
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full.front(), '/');
    EXPECT_EQ(files()->getStringFromFile(full), "{\"a\":1}");
    EXPECT_EQ(files()->getStringFromFile("Configs/life.json"), "{\"a\":1}");
}

}  // namespace
}  // namespace engine
