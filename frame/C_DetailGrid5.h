#pragma once
// The record-edit base form of the second family: the protocol of TF_DetailGrid2, with its texts from the
// localisation component, the focused field's exit checks run by the buttons and the close question, and
// the sub-record grid commands that follow the user's rights in a read-only window.
#include <string>

#include "forms/frame/C_DetailGrid5.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "platform/vcl/DBGrids.h"

class TF_DetailGrid5 : public vcl::TForm, public TDetalheComum<TF_DetailGrid5, TF_DetailGrid5_Components> {
public:
    explicit TF_DetailGrid5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_DetailGrid5"; }

    // The query is the caller's; the window edits its current record.
    void NovoRegistro(db::TSQLDataSet* MTable);
    void AlteraRegistro(db::TSQLDataSet* MTable);
    // Asks when `Pergunta`; deletes only when the answer (or the given `Retorno`) is Yes.
    void ExcluiRegistro(db::TSQLDataSet* MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(db::TSQLDataSet* MTable);

    void Novo();
    void Grava();
    void ExecutaOnExit();
    // Sorts the grid's query by the column, ascending.
    void CliqueTitulo(vcl::TColumn* Column);

    void B_NovoClick(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);
    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormActivate(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);

private:
    // What the next activation keeps: whether to make the window read-only, and which sub-record
    // commands the user may not use.
    void GuardaAoAtivar(bool agora, bool ins, bool upd, bool del);

    bool SaveObjectsIns = false;
    bool SaveObjectsUpd = false;
    bool SaveObjectsDel = false;
};
