#include "module/U_Biblioteca.h"

#include <fstream>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_JanelaNotasEntrada.h"
#include "frame/U_Listagem.h"
#include "notes/U_NotasEntrada.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/C_PesquisaGlobal5Report.h"
#include "platform/rtl/ScopeGuard.h"

namespace biblioteca {

namespace {

// Runs one entry point, handing its error to the application like the message loop would.
template <class F> void Protegido(F&& f) {
    try {
        f();
    } catch (...) {
        if (vcl::Application)
            vcl::Application->HandleException(nullptr);
    }
}

// The names of the windows the host may choose, one a line, into the file it names (notas-host --form
// list); answers whether it asked, and then no window opens.
bool ListaJanelasPedida() {
    const std::string arquivo = rtl::GetEnvironmentVariable("NOTAS_UI_LIST");
    if (arquivo.empty())
        return false;
    std::ofstream out(arquivo, std::ios::app);
    for (const std::string& n : NomesJanelas())
        out << n << "\n";
    return true;
}

// The window the host chose by name at DBSync, or the main window; an unknown name fails with the names.
const TJanelaNotasEntrada* JanelaEscolhida() {
    std::string nome;
    if (DataModule_Library)
        nome = static_cast<const rtl::TStrings&>(DataModule_Library->Database1->Params()).Values("FORM");
    if (nome.empty()) {
        const TJanelaNotasEntrada* janela = JanelaNotasEntrada();
        if (!janela)
            throw rtl::Exception(kSemJanela);
        return janela;
    }
    if (const TJanelaNotasEntrada* janela = JanelaPorNome(nome))
        return janela;
    std::string nomes;
    for (const std::string& n : NomesJanelas())
        nomes += (nomes.empty() ? "" : ", ") + n;
    const std::string motivo = "Janela desconhecida: " + nome + ". Janelas: " + nomes;
    // The host that asked for it ends with an error too (notas-host reads the file it names).
    if (const std::string falha = rtl::GetEnvironmentVariable("NOTAS_UI_FAIL"); !falha.empty())
        std::ofstream(falha, std::ios::app) << motivo << "\n";
    throw rtl::Exception(motivo);
}

} // namespace

bool RelogiosCompativeis(rtl::TDateTime servidor, rtl::TDateTime local) {
    return !(servidor - 0.125 > local || servidor + 0.125 < local);
}

void Inicia() {
    vcl::TApplication* app = vcl::Application;
    app->CreateForm(F_PesquisaGlobal);
    app->CreateForm(F_PesquisaGlobal2);
    app->CreateForm(F_PesquisaGlobal5);
    app->CreateForm(F_PesquisaGlobal5Report);
    app->CreateForm(F_Erro);
    vcl::CreateForm(app, DataModule_Library);
    InstalaImpressaoListagem();
    RegistraNotasEntrada();
    rtl::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

void DBSync(db::driver::NativeHandle handle) {
    Protegido([handle] {
        vcl::TApplication* app = vcl::Application;
        if (app->Handle == 0)
            app->Handle = 1;
        TF_Erro* erro = F_Erro;
        app->OnException = [erro](rtl::TObject* Sender, const rtl::Exception& E) {
            erro->Translate(Sender, E);
        };

        db::TDatabase* database = DataModule_Library->Database1;
        database->CloseDataSets();
        database->Close();
        database->SetHandle(handle);
        std::string linhas;
        LeParametrosSessaoBDE(linhas);
        database->SetHandle(nullptr);
        database->Params().SetText(linhas);
        database->SetHandle(handle);
        DataModule_Library->siLangDispatcher_Main->ActiveLanguage =
            ParametroInteiro(database->Params(), "LANGUAGE", 1);
    });
}

void Ex_F_NotasEntrada(bool Modal) {
    Protegido([Modal] {
        if (ListaJanelasPedida())
            return;
        const TJanelaNotasEntrada* janela = JanelaEscolhida();
        vcl::TCustomForm* form = janela->Cria(vcl::Application);
        if (!form)
            return;
        if (!Modal) {
            form->Show();
            return;
        }
        rtl::ScopeExit libera([&] {
            form->Free();
            janela->LimpaReferencia();
        });
        const rtl::TDateTime servidor = DataHoraServidor();
        const rtl::TDateTime local = rtl::Now();
        if (!RelogiosCompativeis(servidor, local))
            vcl::MessageDlg(kRelogioDiferente, vcl::mtWarning, vcl::TMsgDlgButtons{vcl::mbOK});
        else
            form->ShowModal();
    });
}

void LibExit() {
    Protegido([] {
        vcl::FreeAndNil(F_PesquisaGlobal);
        vcl::FreeAndNil(F_PesquisaGlobal2);
        vcl::FreeAndNil(F_PesquisaGlobal5);
        vcl::FreeAndNil(F_Erro);
        vcl::FreeAndNil(DataModule_Library);
        // What the module kept while it ran goes with it.
        LimpaParametrosEdoc();
        DesabilitaLogAuditoria();
        RemovePastaPrivada();
        if (vcl::Application)
            vcl::Application->OnException = nullptr;
    });
}

} // namespace biblioteca
