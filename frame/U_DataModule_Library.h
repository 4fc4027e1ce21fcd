#pragma once
// The shared data module: the connection "Data_Base" every query runs on, the language dispatcher and
// the grid pack's translated texts. One instance, DataModule_Library, lives from load to LibExit.
#include <map>
#include <string>
#include <vector>

#include "forms/frame/U_DataModule_Library.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/siLang.h"

// The grid pack's own texts (menus, filter dialogs, captions), one section of the file per language.
class TcxLocalizer : public vcl::TVclComponent {
public:
    explicit TcxLocalizer(rtl::TComponent* AOwner) : vcl::TVclComponent(AOwner) {}
    std::string ClassName() const override { return "TcxLocalizer"; }

    std::string FileName;
    bool Active = false;
    void LoadFromFile(const std::string& fileName);
    int LanguageCount() const { return static_cast<int>(languages_.size()); }
    // From 0; a number past the last language selects the last one.
    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int index);
    std::string LanguageName() const;
    // The translated text of a key in the selected language, or `def` while inactive or unknown.
    std::string Translate(const std::string& key, const std::string& def) const;

private:
    struct Language {
        std::string name;
        std::map<std::string, std::string> texts;
    };
    std::vector<Language> languages_;
    int languageIndex_ = 0;
};

// The installation's settings file (section [Database], key RolePassword): $NOTAS_CONFIG, else
// notas/notas.ini in the user's configuration folder. The value is never shown.
namespace ConfiguracaoInstalacao {
std::string PastaExecutavel(); // with the trailing delimiter
std::string CaminhoArquivo();
// Empty when the file or the key is missing; a malformed value, or a file that cannot be read, is
// shared with others or is a link, raises without showing it.
std::string LeSenhaPapel(const std::string& arquivo);
bool SenhaPapelValida(const std::string& senha);
} // namespace ConfiguracaoInstalacao

// The text with every secret of the connection (the role password, a connection PASSWORD) masked.
std::string OcultaSegredos(const std::string& texto);
// How many secrets are kept for masking (forgotten when the data module goes).
size_t SegredosLembrados();

class TDataModule_Library : public vcl::TDataModule, public TDataModule_Library_Components {
public:
    explicit TDataModule_Library(rtl::TComponent* AOwner);
    ~TDataModule_Library() override;
    std::string ClassName() const override { return "TDataModule_Library"; }

    void DataModuleCreate(rtl::TObject* Sender);
    void Database1AfterConnect(rtl::TObject* Sender);
    // What every connection of the module runs once connected: the role with its password (never shown)
    // and the session's formats, on the database of that name.
    void AtivaPapel(const std::string& databaseName);
    void AtivaPapel(db::TCustomConnection& conexao);
    void SetEmpresa(double codigo_empresa);

    // Where the settings come from; tests point it elsewhere. Empty: ConfiguracaoInstalacao::CaminhoArquivo.
    std::string ArquivoConfiguracao;
    // Where "traducaodevexpress.ini" is looked for. Empty: the host executable's folder.
    std::string PastaTraducao;
};

extern TDataModule_Library* DataModule_Library;

// The integer parameter of the connection's list; `def` when absent or not a number.
int ParametroInteiro(const rtl::TStrings& params, const std::string& nome, int def);
double ParametroReal(const rtl::TStrings& params, const std::string& nome, double def);

namespace TextosDataModule {
inline constexpr const char* kArquivoTraducao = "traducaodevexpress.ini";
inline constexpr const char* kSemSenhaPapel =
    "A senha do papel DURNA_USER não está configurada (notas.ini, seção [Database], chave RolePassword).";
inline constexpr const char* kSenhaPapelInvalida =
    "A senha do papel DURNA_USER configurada em notas.ini não tem o formato esperado.";
inline constexpr const char* kMascara = "********";
} // namespace TextosDataModule
