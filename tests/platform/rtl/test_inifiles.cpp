#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/IniFiles.h"

using namespace rtl;

namespace {

class IniFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = GetTempFileName("ini");
        std::filesystem::remove(dir_);
        std::filesystem::create_directory(dir_);
        name_ = dir_ + "/config.ini";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string contents() const {
        std::ifstream in(name_);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void write(const std::string& text) const { std::ofstream(name_) << text; }

    std::string dir_, name_;
};

TEST_F(IniFileTest, WritesPersistAndReadBackWithoutRegardToCase) {
    {
        TIniFile ini(name_);
        ini.WriteString("Banco", "Servidor", "localhost");
        ini.WriteInteger("Banco", "Porta", 1521);
        ini.WriteBool("Opcoes", "Modal", true);
        ini.WriteFloat("Opcoes", "Fator", 1.5);
        ini.WriteString("Opcoes", "Titulo", "  Notas de Entrada  "); // blanks kept
        ini.WriteString("Banco", "Servidor", "db01");                // replaced in place
    }
    TIniFile again(name_);
    EXPECT_EQ(again.ReadString("BANCO", "servidor", ""), "db01");
    EXPECT_EQ(again.ReadInteger("banco", "PORTA", 0), 1521);
    EXPECT_TRUE(again.ReadBool("opcoes", "modal", false));
    EXPECT_DOUBLE_EQ(again.ReadFloat("Opcoes", "Fator", 0), 1.5);
    EXPECT_EQ(again.ReadString("Opcoes", "Titulo", ""), "  Notas de Entrada  ");
    EXPECT_EQ(again.ReadString("Opcoes", "Falta", "padrão"), "padrão");
    EXPECT_EQ(again.ReadInteger("Banco", "Servidor", -1), -1); // not a number: the default
    EXPECT_TRUE(again.SectionExists("banco"));
    EXPECT_FALSE(again.SectionExists("Outra"));
    EXPECT_TRUE(again.ValueExists("Banco", "porta"));
    EXPECT_FALSE(again.ValueExists("Banco", "Usuario"));

    TStringList names;
    again.ReadSections(names);
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"Banco", "Opcoes"}));
    again.ReadSection("Banco", names);
    EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"Servidor", "Porta"}));
    again.ReadSectionValues("Banco", names);
    EXPECT_EQ(names.Values("Porta"), "1521");

    again.DeleteKey("banco", "PORTA");
    again.EraseSection("OPCOES");
    EXPECT_EQ(contents(), "[Banco]\nServidor=db01\n");
}

TEST_F(IniFileTest, CommentsAndLayoutSurviveARewrite) {
    write("; configuração do módulo\r\n[Banco]\r\n# servidor principal\r\nServidor = "
          "antigo\r\n\r\n[Outra]\r\nX=1\r\n");
    TIniFile ini(name_);
    EXPECT_EQ(ini.ReadString("banco", "servidor", ""), "antigo");
    ini.WriteString("Banco", "Servidor", "novo");
    ini.WriteString("Banco", "Usuario", "ana"); // after the last entry of its section
    EXPECT_EQ(
        contents(), // its CRLF line ends kept
        "; configuração do módulo\r\n[Banco]\r\n# servidor principal\r\nServidor=novo\r\nUsuario=ana\r\n\r\n"
        "[Outra]\r\nX=1\r\n");
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites) {
    TIniFile a(name_), b(name_);
    a.WriteString("S", "K", "1");
    EXPECT_EQ(b.ReadString("S", "K", ""), "1");
    b.WriteString("S", "K", "2");
    EXPECT_EQ(a.ReadString("S", "K", ""), "2");
}

TEST_F(IniFileTest, BadNamesAndValuesAreRefusedAndLoseNothing) {
    TIniFile ini(name_);
    ini.WriteString("S", "K", "ok");
    const std::string before = contents();
    EXPECT_THROW(ini.WriteString("S", "K", "a\nInjetada=1"), EIniFileException);
    EXPECT_THROW(ini.WriteString("S", "K=2", "v"), EIniFileException);
    EXPECT_THROW(ini.WriteString("S]x", "K", "v"), EIniFileException);
    EXPECT_THROW(ini.WriteString("", "K", "v"), EIniFileException);
    EXPECT_EQ(contents(), before);
    TIniFile nowhere(dir_ + "/missing/dir/x.ini");
    EXPECT_EQ(nowhere.ReadString("S", "K", "d"), "d");
    EXPECT_THROW(nowhere.WriteString("S", "K", "v"), EIniFileException);
}

TEST_F(IniFileTest, MemIniFileWritesOnlyOnUpdate) {
    TMemIniFile mem(name_);
    mem.WriteString("S", "K", "v");
    EXPECT_FALSE(FileExists(name_));
    mem.UpdateFile();
    EXPECT_EQ(TIniFile(name_).ReadString("S", "K", ""), "v");
}

} // namespace
