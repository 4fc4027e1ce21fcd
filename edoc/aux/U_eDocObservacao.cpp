/*
 * Writes the memo's text into the documents selected in the manager, or into the one manifest
 * behind the data source. The prc_set methods must first supply the kind of document, the database
 * and the manager's window. The save button picks a method by kind: notes and CT-e go through
 * gravar, which collects their ids, a manifest gives its single id, and both paths end in
 * gravarTexto.
 */
#include "edoc/aux/U_eDocObservacao.h"

#include "edoc/aux/eDocObservacaoSQL.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
namespace SqlObservacao = eDocObservacaoSQL;

TF_eDocObservacao::TF_eDocObservacao(rtl::TComponent* AOwner) : TF_DetailGrid5(AOwner) {
    ReadFormResource(*this, TF_eDocObservacao_Components::kResourceName,
                     TF_eDocObservacao_Components::Fields());
    using F = TF_eDocObservacao;
    BindHandlers(*this, {
                            {&F::OnShow, &F::FormShow},
                            {"B_Grava", &TSpeedButton::OnClick, &F::B_GravaClick},
                        });
}

void TF_eDocObservacao::prc_set_situacaoDocumento(const std::string& p_situacao) {
    _situacao = p_situacao;
}

void TF_eDocObservacao::prc_set_tipoObservacao(const std::string& p_tipoObservacao) {
    _tipoObservacao = p_tipoObservacao;
}

void TF_eDocObservacao::prc_set_database(db::TDatabase* p_database) {
    _database = p_database;
}

void TF_eDocObservacao::prc_set_dsObservacoes(db::TDataSource* p_dataSource) {
    _dataSource = p_dataSource;
    DBMemo1->DataSource = p_dataSource;
}

void TF_eDocObservacao::prc_set_telaEdoc(IImplementsEdoc* p_telaEdoc) {
    _telaEdoc = p_telaEdoc;
}

void TF_eDocObservacao::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    DBMemo1->ReadOnly = _situacao == "C";
    // The caret goes behind the existing text, so typing adds to it: after 20 characters it stands
    // at 20.
    DBMemo1->SelStart = rtl::Length(DBMemo1->Text());
}

void TF_eDocObservacao::B_GravaClick(rtl::TObject*) {
    // The guard closes the window however gravaObservacoes ends, so a declined question or a
    // failed write closes it too.
    rtl::ScopeExit fecha([this] { Close(); });
    gravaObservacoes();
}

void TF_eDocObservacao::gravaObservacoes() {
    if (_tipoObservacao == "ne")
        gravarObservacaoEntrada(*_telaEdoc->selecionarNFe());
    else if (_tipoObservacao == "ct")
        gravarObservacaoCTe(*_telaEdoc->selecionarCTe());
    else if (_tipoObservacao == "mdf" && _dataSource && _dataSource->DataSet())
        gravarObservacaoMDFe(*_dataSource->DataSet());
    else
        gravarObservacaoSaida(*_telaEdoc->selecionarNFe());
}

void TF_eDocObservacao::gravarObservacaoEntrada(db::TDataSet& query) {
    gravar(query, SqlObservacao::GravarEntrada, "ID_NOTA_FISCAL", TextosObservacao::kVariasNFe);
}

void TF_eDocObservacao::gravarObservacaoSaida(db::TDataSet& query) {
    gravar(query, SqlObservacao::GravarSaida, "ID_NOTA_FISCAL", TextosObservacao::kVariasNFe);
}

void TF_eDocObservacao::gravarObservacaoCTe(db::TDataSet& query) {
    gravar(query, SqlObservacao::GravarCTe, "ID_CTE", TextosObservacao::kVariasCTe);
}

void TF_eDocObservacao::gravarObservacaoMDFe(db::TDataSet& observacao) {
    // The manager opened the row of one manifest: the text goes to that manifest only.
    if (observacao.IsEmpty()) {
        MessageDlg(TextosObservacao::kSemDocumento, mtWarning, {mbOK});
        return;
    }
    gravarTexto(SqlObservacao::GravarMDFe, {observacao.FieldByName("ID_DOCUMENTO")->Value()});
}

void TF_eDocObservacao::gravar(db::TDataSet& query, const char* comando, const char* campoId,
                               const char* pergunta) {
    // Last makes a dataset that fetches as it goes read to its end, so that RecordCount below
    // covers the whole selection; First puts the cursor back for the loop.
    query.Last();
    query.First();
    // The text would go nowhere: say so rather than close as if it were kept.
    if (query.IsEmpty()) {
        MessageDlg(TextosObservacao::kSemDocumento, mtWarning, {mbOK});
        return;
    }
    // A single row is written without asking. No is the default button, so a hasty Enter writes
    // nothing.
    if (query.RecordCount() > 1 &&
        Application->MessageBox(pergunta, "Atenção", MB_YESNO + MB_ICONWARNING + MB_DEFBUTTON2) != IDYES)
        return;
    // The ids are copied out before the first update, so the writing does not depend on the cursor
    // of the selection.
    std::vector<rtl::Variant> ids;
    for (; !query.Eof(); query.Next())
        ids.push_back(query.FieldByName(campoId)->Value());
    gravarTexto(comando, ids);
}

void TF_eDocObservacao::gravarTexto(const char* comando, const std::vector<rtl::Variant>& ids) {
    const std::string texto = DBMemo1->Text();
    db::TDatabase& banco = *_database;
    try {
        // A transaction already open on this database is joined, and the Commit or Rollback below
        // ends it as well.
        if (!banco.InTransaction())
            banco.StartTransaction();
        db::TQuery q(nullptr);
        q.SetDatabaseName(banco.DatabaseName());
        q.SQL().SetText(comando);
        // Three ids mean three executions and one Commit, so an exception on the second also
        // undoes the first.
        for (const rtl::Variant& id : ids) {
            q.ParamByName("observacoes").SetAsString(texto);
            q.ParamByName("id").SetValue(id);
            q.ExecSQL();
        }
        banco.Commit();
    } catch (const std::exception& e) {
        if (banco.InTransaction())
            banco.Rollback();
        MessageDlg(std::string(TextosObservacao::kProblemas) + e.what(), mtError, {mbOK});
    }
}
