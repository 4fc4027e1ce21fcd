// Every scripts/*.test runs as its own test case on a fresh database.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/db/Driver.h"
#include "tests/support/SqlScript.h"

namespace {

std::string ScriptDir() {
    return std::string(NOTAS_SOURCE_DIR) + "/tests/platform/db/sqlite/scripts";
}

std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ScriptDir()))
        if (e.path().extension() == ".test")
            names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Script : public ::testing::TestWithParam<std::string> {};

TEST_P(Script, Runs) {
    db::driver::OpenOptions options;
    options.user = "DURNA";
    auto conn = db::driver::Open(":memory:", options);
    auto result = testsupport::RunSqlScript(*conn, ScriptDir() + "/" + GetParam() + ".test");
    EXPECT_GT(result.records, 0);
    EXPECT_TRUE(result.Ok()) << result.Report();
}

INSTANTIATE_TEST_SUITE_P(Driver, Script, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

} // namespace
