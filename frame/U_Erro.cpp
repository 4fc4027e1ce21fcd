/*
 * Turns an exception into what the user sees. Translate masks secrets first, then chooses by the
 * accounting marker: with it, the inconsistencies are recorded, listed and cleared; without it,
 * the message is translated by the database and shown in this dialog. The masked, untranslated
 * text stays in sMensagemTecnica for the copy command.
 */
#include "frame/U_Erro.h"

#include <memory>

#include "frame/U_DataModule_Library.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_Erro* F_Erro = nullptr;

TF_Erro::TF_Erro(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, TF_Erro_Components::kResourceName, TF_Erro_Components::Fields());

    vcl::BindHandlers(*this, {
                                 {"SpeedButton1", &vcl::TSpeedButton::OnClick, &TF_Erro::SpeedButton1Click},
                                 {"Fechar1", &vcl::TMenuItem::OnClick, &TF_Erro::SpeedButton1Click},
                                 {"Copiarinformaestcnicas1", &vcl::TMenuItem::OnClick,
                                  &TF_Erro::Copiarinformaestcnicas1Click},
                             });
}

void TF_Erro::Translate(rtl::TObject*, const rtl::Exception& E) {
    // No secret of the connection leaves through a message or the clipboard.
    const std::string mensagem = OcultaSegredos(E.Message);
    if (mensagem.find(TextosErro::kMarcaContabil) != std::string::npos) {
        TrataInconsistencias();
        return;
    }
    MostraMensagem(mensagem);
}

void TF_Erro::MostraMensagem(const std::string& mensagem) {
    // Stored before the query, so the copy command has the technical text even when the
    // translation fails.
    sMensagemTecnica = mensagem;
    std::string exibida;
    try {
        auto q = std::make_unique<db::TQuery>(this);
        q->SetDatabaseName("Data_Base");
        q->SQL().Add(TextosErro::kSQLTraducao);
        q->ParamByName("1").SetAsString(mensagem);
        q->Open();
        exibida = q->FieldByName("mensagem")->AsString();
        q->Close();
    } catch (const rtl::Exception&) {
        // Without a translation the user still sees what went wrong.
        exibida = mensagem;
    }
    // The database's answer is a new text, so it is masked again before display.
    Memo1->Lines->SetText(OcultaSegredos(exibida));
    ShowModal();
}

// Records the inconsistencies, shows them if there are rows, and clears them on both the normal
// and the failing path, so none are left for the next error.
void TF_Erro::TrataInconsistencias() {
    auto executa = [this](const char* bloco) {
        auto q = std::make_unique<db::TQuery>(this);
        q->SetDatabaseName("Data_Base");
        q->SQL().Add(bloco);
        q->ExecSQL();
    };
    try {
        executa(TextosErro::kSQLGrava);
        TGlobalFormRef libera(F_ProcessarContabilizacaoInconsistencia);
        Application->CreateForm(F_ProcessarContabilizacaoInconsistencia);
        auto* f = F_ProcessarContabilizacaoInconsistencia;
        // Closing before opening forces a fresh read that includes the rows just recorded.
        f->Q_Inconsistencia->Close();
        f->Q_Inconsistencia->Open();
        if (!f->Q_Inconsistencia->IsEmpty())
            f->ShowModal();
    } catch (...) {
        try {
            executa(TextosErro::kSQLZera);
        } catch (const rtl::Exception&) {
            // The first error is the one worth reporting.
        }
        // The inner handler has ended by now, so this passes on the first error, not the one from
        // the clearing.
        throw;
    }
    // Kept outside the try: a failure here reaches the caller without running the clearing a
    // second time.
    executa(TextosErro::kSQLZera);
}

void TF_Erro::SpeedButton1Click(rtl::TObject*) {
    // Setting a result is what ends ShowModal; the button and the close menu item both come here.
    ModalResult = mrOk;
}

void TF_Erro::Copiarinformaestcnicas1Click(rtl::TObject*) {
    rtl::TStringList linhas;
    linhas.Add(TextosErro::kTituloExibida);
    // Taken from the memo, so the copy holds exactly what was on screen, followed by the technical
    // text.
    linhas.Add(Memo1->Text());
    linhas.Add("");
    linhas.Add(TextosErro::kTituloTecnica);
    linhas.Add(sMensagemTecnica);
    Clipboard()->SetAsText(linhas.Text());
}
