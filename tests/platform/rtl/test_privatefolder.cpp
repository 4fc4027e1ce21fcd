#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/SysUtils.h"

namespace fs = std::filesystem;

namespace {

class WriteFileInFolderTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = rtl::GetTempFileName("wfif");
        fs::remove(dir_);
        fs::create_directory(dir_);
        outside_ = dir_ + "-outside";
        std::ofstream(outside_) << "untouched";
    }
    void TearDown() override {
        fs::remove_all(dir_);
        fs::remove(outside_);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string dir_, outside_;
};

TEST_F(WriteFileInFolderTest, WritesTheWholeFileForItsOwnerOnly) {
    const std::string path = rtl::WriteFileInFolder(dir_, "cupom.pdf", std::string("%PDF-1.4\0x", 10));
    EXPECT_EQ(path, dir_ + "/cupom.pdf");
    EXPECT_EQ(Read(path), std::string("%PDF-1.4\0x", 10));
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Names(), std::vector<std::string>{"cupom.pdf"});
    // A second write replaces the first.
    rtl::WriteFileInFolder(dir_, "cupom.pdf", "novo");
    EXPECT_EQ(Read(path), "novo");
}

TEST_F(WriteFileInFolderTest, ALinkPlantedUnderTheNameIsReplacedNotWrittenThrough) {
    fs::create_symlink(outside_, dir_ + "/cupom.pdf");
    rtl::WriteFileInFolder(dir_, "cupom.pdf", "conteudo");
    EXPECT_EQ(Read(outside_), "untouched");
    EXPECT_FALSE(fs::is_symlink(dir_ + "/cupom.pdf"));
    EXPECT_EQ(Read(dir_ + "/cupom.pdf"), "conteudo");
}

TEST_F(WriteFileInFolderTest, ANameThatIsNoPlainFileNameWritesNothing) {
    for (const char* name : {"../wfif-escape", "sub/cupom.pdf", ".", "..", ""}) {
        EXPECT_THROW(rtl::WriteFileInFolder(dir_, name, "x"), rtl::Exception) << name;
        EXPECT_TRUE(Names().empty()) << name;
    }
    EXPECT_FALSE(fs::exists(fs::path(dir_).parent_path() / "wfif-escape"));
}

TEST_F(WriteFileInFolderTest, AFailedWriteLeavesNothingBehind) {
    // A folder under the name: the rename fails and the new file goes.
    fs::create_directory(dir_ + "/cupom.pdf");
    EXPECT_THROW(rtl::WriteFileInFolder(dir_, "cupom.pdf", "x"), rtl::Exception);
    EXPECT_EQ(Names(), std::vector<std::string>{"cupom.pdf"});
    EXPECT_THROW(rtl::WriteFileInFolder(dir_ + "/missing", "cupom.pdf", "x"), rtl::Exception);
}

} // namespace
