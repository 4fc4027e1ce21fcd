#include "frame/C_BaseForms_Comum.h"

#include "frame/U_DataModule_Library.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace BaseForms {

void SetLines(db::TSQLDataSet* q, const SqlRewrite::Lines& lines) {
    q->SQL().BeginUpdate();
    q->SQL().Clear();
    for (const auto& l : lines)
        q->SQL().Add(l);
    q->SQL().EndUpdate();
}

void SegueIdioma(TsiLang* lang) {
    if (DataModule_Library)
        lang->LangDispatcher = DataModule_Library->siLangDispatcher_Main;
}

void ReabreCom(db::TSQLDataSet* q, const SqlRewrite::Lines& lines) {
    q->Close();
    SetLines(q, lines);
    q->Open();
}

db::TSQLDataSet* QueryDaColuna(TColumn* Column) {
    if (!Column || !Column->Grid() || !Column->Grid()->DataSource() ||
        !Column->Grid()->DataSource()->DataSet())
        return nullptr;
    return dynamic_cast<db::TSQLDataSet*>(Column->Grid()->DataSource()->DataSet());
}

void ExigeDireito(bool negado, const char* mensagem) {
    if (!negado)
        return;
    MessageDlg(mensagem, mtError, {mbOK});
    throw rtl::EAbort();
}

void DoNothingOnCommit(uint8_t) {}
void DoNothingOnCancel() {}

void AplicaEmTransacao(db::TSQLDataSet* table, const std::function<void()>& altera, uint8_t status,
                       TOnCommit onCommit, const std::function<void()>& desfaz) {
    db::TCustomConnection& conn = table->CheckConnection();
    if (!conn.InTransaction())
        conn.StartTransaction();
    {
        rtl::ScopeFail undo([&] {
            if (conn.InTransaction())
                conn.Rollback();
            desfaz();
        });
        altera();
        table->ApplyUpdates();
        onCommit(status);
        if (conn.InTransaction())
            conn.Commit();
    }
    table->CommitUpdates();
}

void MostraSomenteConsulta(TForm& form, std::initializer_list<TControl*> botoes,
                           std::initializer_list<TMenuItem*> itens, bool restauraEstado) {
    struct Estado {
        std::vector<std::pair<TControl*, bool>> botoes;
        std::vector<std::pair<TMenuItem*, bool>> itens;
        ~Estado() {
            for (auto& [b, e] : botoes)
                b->Enabled = e;
            for (auto& [m, e] : itens)
                m->Enabled = e;
        }
    } estado;
    for (TControl* b : botoes)
        estado.botoes.emplace_back(b, restauraEstado ? static_cast<bool>(b->Enabled) : true);
    for (TMenuItem* m : itens)
        estado.itens.emplace_back(m, restauraEstado ? static_cast<bool>(m->Enabled) : true);
    for (TControl* b : botoes)
        b->Enabled = false;
    for (TMenuItem* m : itens)
        m->Enabled = false;
    form.ShowModal();
}

void PerguntaAoFechar(TForm& form, const std::string& pergunta, TCloseAction& Action,
                      const std::function<void()>& grava, const std::function<void()>& cancela) {
    switch (MessageDlg(pergunta, mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        try {
            grava();
        } catch (...) {
            Action = caNone;
            if (Application)
                Application->HandleException(&form);
        }
        break;
    case mrNo:
        cancela();
        break;
    default:
        Action = caNone;
        break;
    }
}

} // namespace BaseForms
