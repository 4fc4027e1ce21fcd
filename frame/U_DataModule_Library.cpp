/*
 * Prepares each database session and supplies the grid texts and settings around it. When
 * Database1 connects, its handler reads the role password from the settings file, enables the
 * role, sets the session formats and then the company. The password is remembered in a
 * process-wide list before it is used, so OcultaSegredos can mask it in error messages; the data
 * module's destructor wipes that list. Separately, DataModuleCreate loads the translation file
 * into the localizer, which hands back default texts until that succeeds.
 */
#include "frame/U_DataModule_Library.h"

#include <filesystem>
#include <memory>

#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

TDataModule_Library* DataModule_Library = nullptr;

// ---------------------------------------------------------------- localizer

void TcxLocalizer::LoadFromFile(const std::string& fileName) {
    FileName = fileName;
    languages_.clear();
    rtl::TMemIniFile ini(fileName);
    rtl::TStringList sections;
    ini.ReadSections(sections);
    for (int i = 0; i < sections.Count(); ++i) {
        Language lang;
        lang.name = sections[i];
        rtl::TStringList keys;
        ini.ReadSection(lang.name, keys);
        // Keys are stored in upper case and Translate looks them up the same way, so case never
        // matters; keys differing only in case share one entry.
        for (int k = 0; k < keys.Count(); ++k)
            lang.texts[rtl::UpperCase(keys[k])] = ini.ReadString(lang.name, keys[k], "");
        languages_.push_back(std::move(lang));
    }
    // The index chosen earlier may lie past the end of the new list, so it is clamped again.
    SetLanguageIndex(languageIndex_);
}

// With two languages, 5 selects index 1 and -1 selects 0. While no language is loaded a positive
// index is kept as given, and LoadFromFile clamps it later.
void TcxLocalizer::SetLanguageIndex(int index) {
    const int last = static_cast<int>(languages_.size()) - 1;
    languageIndex_ = index < 0 ? 0 : (last >= 0 && index > last ? last : index);
}

std::string TcxLocalizer::LanguageName() const {
    // With an empty list the index points at nothing, so this test must come before the access;
    // Translate does the same.
    if (languages_.empty())
        return {};
    return languages_[static_cast<size_t>(languageIndex_)].name;
}

std::string TcxLocalizer::Translate(const std::string& key, const std::string& def) const {
    if (!Active || languages_.empty())
        return def;
    const auto& texts = languages_[static_cast<size_t>(languageIndex_)].texts;
    auto it = texts.find(rtl::UpperCase(key));
    return it == texts.end() ? def : it->second;
}

// ---------------------------------------------------------------- settings

namespace ConfiguracaoInstalacao {

// The link /proc/self/exe names the running program, so for a module loaded by a host this is the
// host's folder. When the link cannot be read, the current folder is used.
std::string PastaExecutavel() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return rtl::IncludeTrailingPathDelimiter(rtl::GetCurrentDir());
    return rtl::IncludeTrailingPathDelimiter(exe.parent_path().string());
}

std::string CaminhoArquivo() {
    return rtl::UserSettingsPath("NOTAS_CONFIG", "notas/notas.ini");
}

// Exactly 29 characters, a capital letter first, then capitals and digits only. AtivaPapel joins
// the password to the SQL text unquoted, so loosening this rule would let blanks, quotes or
// semicolons change the statement.
bool SenhaPapelValida(const std::string& senha) {
    if (senha.size() != 29 || !(senha[0] >= 'A' && senha[0] <= 'Z'))
        return false;
    for (char c : senha)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

std::string LeSenhaPapel(const std::string& arquivo) {
    // Unreadable, unparsable, shared with others or a link: an error, never an empty password.
    rtl::TSettingsFile ini(arquivo);
    // Trimming comes first: blanks around the value are accepted, and a value of blanks alone
    // counts as missing.
    const std::string senha = rtl::Trim(ini.ReadString("Database", "RolePassword", ""));
    if (senha.empty())
        return {};
    if (!SenhaPapelValida(senha))
        throw rtl::Exception(TextosDataModule::kSenhaPapelInvalida);
    return senha;
}

} // namespace ConfiguracaoInstalacao

namespace {

// The secrets seen so far in this process, masked wherever a text leaves the module. Made on first use and
// freed with the data module (LibExit), not by static destruction, so a data module freed during static
// destruction at exit still finds it.
std::vector<std::string>*& ListaSegredos() {
    static std::vector<std::string>* segredos = nullptr;
    return segredos;
}

std::vector<std::string>& Segredos() {
    std::vector<std::string>*& segredos = ListaSegredos();
    if (!segredos)
        segredos = new std::vector<std::string>;
    return *segredos;
}

// Overwrites each secret's bytes before the list goes, so no copy outlives the module's use of it.
void EsqueceSegredos() {
    std::vector<std::string>*& segredos = ListaSegredos();
    if (!segredos)
        return;
    for (auto& segredo : *segredos) {
        // Through a volatile pointer the compiler must keep these writes, although the memory is
        // freed right after.
        volatile char* p = segredo.data();
        for (size_t i = 0; i < segredo.size(); ++i)
            p[i] = 0;
    }
    delete segredos;
    segredos = nullptr;
}

// Texts under four characters are not kept, since masking them would also hit unrelated parts of a
// message. Repeats are skipped, so reconnecting with the same password does not grow the list.
void Lembra(const std::string& segredo) {
    if (segredo.size() < 4)
        return;
    for (const auto& s : Segredos())
        if (s == segredo)
            return;
    Segredos().push_back(segredo);
}

} // namespace

size_t SegredosLembrados() {
    // Reads the pointer directly, because Segredos() would create the list just to count it.
    return ListaSegredos() ? ListaSegredos()->size() : 0;
}

std::string OcultaSegredos(const std::string& texto) {
    // Works on a copy, so the connection's current PASSWORD can join the search without being
    // remembered. With no list and no data module the text comes back unchanged.
    std::vector<std::string> segredos = ListaSegredos() ? *ListaSegredos() : std::vector<std::string>();
    if (DataModule_Library && DataModule_Library->Database1) {
        const std::string senha = DataModule_Library->Database1->Params().Values("PASSWORD");
        if (senha.size() >= 4)
            segredos.push_back(senha);
    }
    std::string out = texto;
    for (const auto& s : segredos)
        out = rtl::StringReplace(out, s, TextosDataModule::kMascara, {rtl::rfReplaceAll});
    return out;
}

int ParametroInteiro(const rtl::TStrings& params, const std::string& nome, int def) {
    return static_cast<int>(rtl::StrToIntDef(rtl::Trim(params.Values(nome)), def));
}

double ParametroReal(const rtl::TStrings& params, const std::string& nome, double def) {
    return rtl::StrToFloatDef(rtl::Trim(params.Values(nome)), def);
}

// ---------------------------------------------------------------- data module

TDataModule_Library::TDataModule_Library(rtl::TComponent* AOwner) : vcl::TDataModule(AOwner) {
    // The components must exist before handlers can be bound to them by name.
    vcl::ReadFormResource(*this, "frame/U_DataModule_Library.dfm", TDataModule_Library_Components::Fields());

    vcl::BindHandlers(
        *this, {
                   {"Database1", &db::TDatabase::AfterConnect, &TDataModule_Library::Database1AfterConnect},
                   {&TDataModule_Library::OnCreate, &TDataModule_Library::DataModuleCreate},
               });
}

TDataModule_Library::~TDataModule_Library() {
    // The adopted handle belongs to the host; only a connection of our own is closed.
    if (Database1 && Database1->Connected())
        Database1->CloseDataSets();
    // The secrets seen through this data module go with it.
    EsqueceSegredos();
}

// Without the file the localizer stays inactive and Translate answers its defaults; that is not an
// error.
void TDataModule_Library::DataModuleCreate(rtl::TObject*) {
    const std::string pasta = PastaTraducao.empty() ? ConfiguracaoInstalacao::PastaExecutavel()
                                                    : rtl::IncludeTrailingPathDelimiter(PastaTraducao);
    const std::string arquivo = pasta + TextosDataModule::kArquivoTraducao;
    if (!rtl::FileExists(arquivo))
        return;
    cxLocalizer->LoadFromFile(arquivo);
    // Index 1 is the second section of the file; when there is only one, the clamp selects index
    // 0.
    cxLocalizer->SetLanguageIndex(1);
    cxLocalizer->Active = true;
}

// Finds the connection by name in the session, opening it if needed, and leaves the work to the
// other overload.
void TDataModule_Library::AtivaPapel(const std::string& databaseName) {
    AtivaPapel(*db::Session->OpenDatabase(databaseName));
}

// The settings file is read again on each call, so a changed password counts from the next
// connection on. A missing password stops here, before any statement is sent.
void TDataModule_Library::AtivaPapel(db::TCustomConnection& conexao) {
    const std::string senha = ConfiguracaoInstalacao::LeSenhaPapel(
        ArquivoConfiguracao.empty() ? ConfiguracaoInstalacao::CaminhoArquivo() : ArquivoConfiguracao);
    if (senha.empty())
        throw db::EDatabaseError(TextosDataModule::kSemSenhaPapel);
    // Must come before the statement runs: the handler below can mask only what is already in the
    // list.
    Lembra(senha);
    try {
        // The password follows IDENTIFIED BY as a name; its format was checked above.
        conexao.Execute("SET ROLE DURNA_USER IDENTIFIED BY " + senha);
        conexao.Execute("BEGIN DURNA.SET_NLS_PARAMETERS; END;");
    } catch (rtl::Exception& e) {
        // The exception is caught by reference, so the bare throw passes on the same object, with
        // its original type and the masked message.
        e.Message = OcultaSegredos(e.Message);
        throw;
    }
}

// Runs after every connect, since role, formats and company belong to the session. The company
// comes from the "DEFAULT COMPANY" parameter, or is 1 when that is absent or not a number.
void TDataModule_Library::Database1AfterConnect(rtl::TObject*) {
    AtivaPapel("Data_Base");
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    try {
        q->SQL().Add("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(:empresa); END;");
        q->ParamByName("empresa").SetAsFloat(ParametroReal(Database1->Params(), "DEFAULT COMPANY", 1));
        q->ExecSQL();
    } catch (rtl::Exception& e) {
        e.Message = OcultaSegredos(e.Message);
        throw;
    }
}

// Changes the company of the current session only; a reconnect runs Database1AfterConnect, which
// sets the default company again.
void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().Add("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(:empresa); END;");
    q->ParamByName("empresa").SetAsFloat(codigo_empresa);
    q->ExecSQL();
}
