/*
 * Puts the title's record dialogs behind small interfaces, so the pages can use them without
 * including the form classes. Each holder creates its form, connects it to the title and forwards
 * calls to it, and the factory functions hand the holder to the caller as a unique_ptr. The
 * remaining functions show a window modally and return once it is closed.
 */
#include "payables/title/TitleDialogs.h"

#include <utility>

#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/title/U_Titulo_Pagar_Ocorrencia.h"
#include "payables/title/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

namespace {

// A record dialog kept in its global (F_X): created on the title form, freed and cleared with the holder.
template <class I, class F> class RecordDialog : public I {
public:
    // CreateForm fills the global through the reference, and LigaTitulo then runs on the finished
    // form. Keep one holder per form class at a time, because a second would overwrite the same
    // global.
    RecordDialog(F*& global, ITitlePage& titulo) : f_(global) {
        vcl::CreateForm<F>(vcl::Application, f_);
        f_->LigaTitulo(titulo);
    }
    ~RecordDialog() override { vcl::FreeAndNil(f_); }
    RecordDialog(const RecordDialog&) = delete;
    RecordDialog& operator=(const RecordDialog&) = delete;

    void NovoRegistro(db::TQuery* linhas) override { f_->NovoRegistro(linhas); }
    void AlteraRegistro(db::TQuery* linhas) override { f_->AlteraRegistro(linhas); }
    vcl::TModalResult ShowModal() override { return f_->ShowModal(); }

protected:
    // A reference to the global itself and not a copy of the pointer, so clearing it in the
    // destructor is seen by other users of the global.
    F*& f_;
};

class CostDialog : public RecordDialog<ITitleCostDialog, TF_Titulo_Pagar_Detalhe_Custo> {
public:
    explicit CostDialog(ITitlePage& titulo) : RecordDialog(F_Titulo_Pagar_Detalhe_Custo, titulo) {}
    void ExcluiRegistro(db::TQuery* linhas) override { f_->ExcluiRegistro(linhas); }
    vcl::TDBText* DBText12() override { return f_->DBText12; }
    db::TQuery* Q_ContaContabil() override { return f_->Q_ContaContabil; }
    // True only for the value 1, read from the form; the cost page also asks the title's
    // UnifiedChart(), which it tests separately.
    bool Unificado() const override { return f_->plano_contas_unificado == 1; }
    void verifica_conta_contabil(const rtl::Variant& codigo_empenho) override {
        f_->verifica_conta_contabil(codigo_empenho);
    }
};

class OccurrenceDialog : public RecordDialog<ITitleOccurrenceDialog, TF_Titulo_Pagar_Detalhe_Ocorrencia> {
public:
    explicit OccurrenceDialog(ITitlePage& titulo) : RecordDialog(F_Titulo_Pagar_Detalhe_Ocorrencia, titulo) {}
    void ExcluiRegistro(db::TQuery* linhas) override { f_->ExcluiRegistro(linhas); }
    vcl::TWinControl* DBEdit1() override { return f_->DBEdit1; }
};

class AttachmentDialog : public RecordDialog<ITitleAttachmentDialog, TF_Titulo_Pagar_Detalhe_Anexos> {
public:
    // The callback is stored in the form, so what it captures must stay valid until the form is
    // freed. It runs only for a commit status of 0, and an empty function is accepted.
    AttachmentDialog(ITitlePage& titulo, std::function<void()> gravado)
        : RecordDialog(F_Titulo_Pagar_Detalhe_Anexos, titulo) {
        f_->OnCommit = [gravado = std::move(gravado)](uint8_t status) {
            if (status == 0 && gravado)
                gravado();
        };
    }
    void ExcluiRegistro(db::TQuery* linhas) override { f_->ExcluiRegistro(linhas, true, 0); }
    // Gives access to the form's own string, so callers can change it as well as read it; the
    // reference ends with the form.
    std::string& ArquivoAnexado() override { return f_->arquivoAnexado; }
};

} // namespace

std::unique_ptr<ITitleCostDialog> CriaDialogoCusto(ITitlePage& titulo) {
    return std::make_unique<CostDialog>(titulo);
}

std::unique_ptr<ITitleOccurrenceDialog> CriaDialogoOcorrencia(ITitlePage& titulo) {
    return std::make_unique<OccurrenceDialog>(titulo);
}

std::unique_ptr<ITitleAttachmentDialog> CriaDialogoAnexos(ITitlePage& titulo, std::function<void()> gravado) {
    return std::make_unique<AttachmentDialog>(titulo, std::move(gravado));
}

void MostraObservacaoOcorrencia(rtl::TComponent* owner, const std::string& texto) {
    vcl::TFormRef<TF_Titulo_Pagar_Ocorrencia> viewer = vcl::MakeForm<TF_Titulo_Pagar_Ocorrencia>(owner);
    viewer->mObservacao->Lines->Add(texto);
    viewer->ShowModal();
}

// Returns false without showing the window when Abre fails for this note, which lets the caller
// react; true means the window was shown and closed.
bool MostraAnexosNotaEntrada(rtl::TComponent* owner, const rtl::Variant& sequencial_nota) {
    vcl::TFormRef<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> janela =
        vcl::MakeForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(owner);
    if (!janela->Abre(sequencial_nota))
        return false;
    janela->ShowModal();
    return true;
}

void MostraVencimentosNotaEntrada(int sequencial_nota) {
    // Declared before the form is created, so its scope spans creation and the modal display.
    vcl::TGlobalFormRef libera(F_Titulo_Pagar_Vencimentos_Notas_Entrada);
    vcl::Application->CreateForm(F_Titulo_Pagar_Vencimentos_Notas_Entrada);
    // Set after creation and before display, so the form cannot rely on this number while it is
    // being constructed.
    F_Titulo_Pagar_Vencimentos_Notas_Entrada->pb_Sequencial_Nota_Entrada = sequencial_nota;
    F_Titulo_Pagar_Vencimentos_Notas_Entrada->ShowModal();
}
