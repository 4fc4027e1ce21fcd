/*
 * Keeps the cost rows of a payable title and checks that they add up to its value. The rows sit in
 * a query with cached updates; inserting, scrolling and deleting reopen the totals query, whose
 * A_DISTRIBUIR supplies the amount proposed for a new row and the figure on the labels. A row
 * passes a series of numbered checks before it posts, and after the post a database procedure may
 * generate rows from the entry note. Refusals show a message and raise an abort, which stops the
 * operation in progress. The title is saved before steps that rely on its stored row.
 */
#include "payables/title/TitleCostPage.h"

#include <cmath>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Fiscal.h"
#include "payables/TitlePageHelpers.h"
#include "payables/TitleSubRecordTexts.h"
#include "payables/title/TituloCustoSQL.h"
#include "platform/db/DBFields.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using namespace TitlePages;
using rtl::Variant;
namespace T = TextosSubregistrosTitulo;

namespace {

// Does not return: the abort unwinds the handler, so when this is called from a Before event the
// post or delete does not take place.
[[noreturn]] void Recusa(const std::string& texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    rtl::Abort();
}

// The field's value differs from the one it had when its record entered edit.
bool Alterado(db::TField* f) {
    return TextoDe(f->OldValue()) != TextoDe(f->Value());
}

} // namespace

// The controls are looked up by name on the form and only borrowed. The handlers are bound to this
// object's address, so the page must not move and must outlive the events of those controls.
TitleCostPage::TitleCostPage(ITitlePage& titulo, const TitleDialogSet& dialogos)
    : titulo_(titulo), dialogos_(dialogos),
      Q_Custo_Titulo_Pagar(&titulo.Control<db::TQuery>("Q_Custo_Titulo_Pagar")),
      Upd_Custo_Titulo_Pagar(&titulo.Control<db::TUpdateSQL>("Upd_Custo_Titulo_Pagar")),
      Q_Total_Custo(&titulo.Control<db::TQuery>("Q_Total_Custo")),
      DS_Total_Custo(&titulo.Control<db::TDataSource>("DS_Total_Custo")),
      DBEdit7(&titulo.Control<vcl::TDBEdit>("DBEdit7")),
      dbMultaPerc(&titulo.Control<vcl::TDBEdit>("dbMultaPerc")),
      DBText12(&titulo.Control<vcl::TDBText>("DBText12")), Edit2(&titulo.Control<vcl::TEdit>("Edit2")),
      SpeedButton4(&titulo.Control<vcl::TSpeedButton>("SpeedButton4")),
      SpeedButton5(&titulo.Control<vcl::TSpeedButton>("SpeedButton5")),
      lblTabelaRateio(&titulo.Control<vcl::TLabel>("lblTabelaRateio")),
      DBText29(&titulo.Control<vcl::TDBText>("DBText29")), DBGrid2(&titulo.Control<vcl::TDBGrid>("DBGrid2")),
      b_adiciona(&titulo.Control<vcl::TSpeedButton>("b_adiciona")),
      b_modifica(&titulo.Control<vcl::TSpeedButton>("b_modifica")),
      b_exclui(&titulo.Control<vcl::TSpeedButton>("b_exclui")),
      Adiciona1(&titulo.Control<vcl::TMenuItem>("Adiciona1")),
      Modifica1(&titulo.Control<vcl::TMenuItem>("Modifica1")),
      Exclui1(&titulo.Control<vcl::TMenuItem>("Exclui1")) {
    Q_Custo_Titulo_Pagar->SQL().SetText(TituloCustoSQL::Custos);
    Upd_Custo_Titulo_Pagar->InsertSQL().SetText(TituloCustoSQL::InsereCusto);
    Upd_Custo_Titulo_Pagar->ModifySQL().SetText(TituloCustoSQL::AtualizaCusto);
    Upd_Custo_Titulo_Pagar->DeleteSQL().SetText(TituloCustoSQL::ExcluiCusto);
    // With cached updates a post stays in memory, and the statements of the update object run only
    // when the updates are applied.
    Q_Custo_Titulo_Pagar->SetUpdateObject(Upd_Custo_Titulo_Pagar);
    Q_Custo_Titulo_Pagar->SetCachedUpdates(true);
    Q_Total_Custo->SQL().SetText(TituloCustoSQL::TotalCusto);
    Q_Custo_Titulo_Pagar->AfterOpen = std::bind_front(&TitleCostPage::Q_Custo_Titulo_PagarAfterOpen, this);
    Q_Custo_Titulo_Pagar->AfterInsert =
        std::bind_front(&TitleCostPage::Q_Custo_Titulo_PagarAfterInsert, this);
    Q_Custo_Titulo_Pagar->BeforePost = std::bind_front(&TitleCostPage::Q_Custo_Titulo_PagarBeforePost, this);
    Q_Custo_Titulo_Pagar->AfterPost = std::bind_front(&TitleCostPage::Q_Custo_Titulo_PagarAfterPost, this);
    Q_Custo_Titulo_Pagar->BeforeDelete =
        std::bind_front(&TitleCostPage::Q_Custo_Titulo_PagarBeforeDelete, this);
    Q_Custo_Titulo_Pagar->AfterScroll =
        std::bind_front(&TitleCostPage::Q_Custo_Titulo_PagarAfterScroll, this);
    Q_Total_Custo->AfterOpen = std::bind_front(&TitleCostPage::Q_Total_CustoAfterOpen, this);
    b_adiciona->OnClick = std::bind_front(&TitleCostPage::b_adicionaClick, this);
    b_modifica->OnClick = std::bind_front(&TitleCostPage::b_modificaClick, this);
    b_exclui->OnClick = std::bind_front(&TitleCostPage::b_excluiClick, this);
    // The menu items and the grid's double-click share the buttons' handlers, so the rights check
    // made there covers these routes too.
    Adiciona1->OnClick = std::bind_front(&TitleCostPage::b_adicionaClick, this);
    Modifica1->OnClick = std::bind_front(&TitleCostPage::b_modificaClick, this);
    Exclui1->OnClick = std::bind_front(&TitleCostPage::b_excluiClick, this);
    DBGrid2->OnDblClick = std::bind_front(&TitleCostPage::b_modificaClick, this);
    SpeedButton4->OnClick = std::bind_front(&TitleCostPage::SpeedButton4Click, this);
    SpeedButton5->OnClick = std::bind_front(&TitleCostPage::SpeedButton5Click, this);
    Edit2->OnKeyDown = std::bind_front(&TitleCostPage::Edit2KeyDown, this);
}

void TitleCostPage::ReabreCustos() {
    Reabre(Q_Custo_Titulo_Pagar, {{"SEQUENCIAL_TITULO_PAGAR", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}});
}

// Opening this query fires Q_Total_CustoAfterOpen, which also points the amount labels at the
// right source.
void TitleCostPage::ReabreTotalCusto() {
    Reabre(Q_Total_Custo, {{"SEQUENCIAL_TITULO_PAGAR", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}});
}

// True only while the title is in edit or insert and its VALOR has changed; a title that is merely
// being browsed gives false.
bool TitleCostPage::ValorPendente() const {
    return titulo_.EditandoOuInserindo() && Alterado(titulo_.Row()->FieldByName("VALOR"));
}

// Returns true or aborts with a message, never false. The first test asks for the general right;
// the second applies only when payment approval is switched on, the title's SITUACAO_APROVACAO is
// "A" or "V" and its ORIGEM is not "P".
bool TitleCostPage::VerificaPermissaoDistribuicao(int acao) {
    static const char* const kPalavras[] = {"adicionar", "alterar", "excluir"};
    // An acao outside 0 to 2 falls back to the first word, so the array is not read out of bounds.
    const std::string palavra = kPalavras[acao < 0 || acao > 2 ? 0 : acao];
    auto funcionario = Le(TituloCustoSQL::PermissaoDistribuicao);
    // One right, PERMITE_EXCLUIR_DISTRIB_FIN, governs adding and changing as well as deleting, and
    // having no employee row counts as not having it.
    if (funcionario->IsEmpty() ||
        NumberOrZero(funcionario->FieldByName("PERMITE_EXCLUIR_DISTRIB_FIN")->Value()) == 0)
        Recusa(T::kSemPermissao + palavra + T::kDistribuicao, mtInformation);
    const Variant aprovacaoPagamento = ValorConfig("APROVACAO_PAGAMENTO");
    const std::string situacao = titulo_.Texto("SITUACAO_APROVACAO");
    if (aprovacaoPagamento.IsNull() || NumberOrZero(aprovacaoPagamento) != 1 ||
        (situacao != "A" && situacao != "V") || titulo_.Texto("ORIGEM") == "P")
        return true;
    // Null lets the user through and a stored 0 refuses. With APROVACAO_PAGAMENTO 1,
    // SITUACAO_APROVACAO "A" and ORIGEM "M", a 0 here refuses; with ORIGEM "P" the method has
    // already returned true.
    const Variant altera = funcionario->FieldByName("ALTERAR_DISTRIBUICAO")->Value();
    if (!altera.IsNull() && NumberOrZero(altera) == 0)
        Recusa(T::kSemPermissao + palavra + T::kDistribuicaoAprovados, mtInformation);
    return true;
}

void TitleCostPage::b_adicionaClick(rtl::TObject*) {
    VerificaPermissaoDistribuicao(0);
    // Declared after the rights check, so a refusal there leaves the title's state alone. From
    // here on every way out, exceptions included, puts the title back in edit.
    rtl::ScopeExit fim([this] {
        if (!titulo_.EditandoOuInserindo())
            titulo_.Row()->Edit();
        titulo_.desabilita_origem_avulso();
    });
    if (!titulo_.EditandoOuInserindo() && !Alterado(titulo_.Row()->FieldByName("VALOR")))
        return;
    titulo_.SaveTitle();
    if (titulo_.UtilizaDevolucao() == 0) {
        // SaveTitle may have ended the edit, so the title is put back in edit before the dialog
        // adds its row.
        if (!titulo_.EditandoOuInserindo())
            titulo_.Row()->Edit();
        dialogos_.custo->NovoRegistro(Q_Custo_Titulo_Pagar);
    } else {
        Q_Custo_Titulo_Pagar->Insert();
        dialogos_.custo->ShowModal();
    }
}

void TitleCostPage::b_modificaClick(rtl::TObject*) {
    VerificaPermissaoDistribuicao(1);
    // The grid's double-click also arrives here, so the button being disabled has to be tested
    // explicitly.
    if (!b_modifica->Enabled || Q_Custo_Titulo_Pagar->IsEmpty())
        return;
    // A new title or a changed value is saved first, so that the cost row is edited against the
    // stored title.
    if (titulo_.Inserindo() || ValorPendente()) {
        titulo_.SaveTitle();
        Q_Custo_Titulo_Pagar->Edit();
    }
    if (titulo_.UtilizaDevolucao() != 0) {
        Q_Custo_Titulo_Pagar->Edit();
        dialogos_.custo->ShowModal();
    } else {
        dialogos_.custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
    }
}

void TitleCostPage::b_excluiClick(rtl::TObject*) {
    VerificaPermissaoDistribuicao(2);
    if (Q_Custo_Titulo_Pagar->IsEmpty())
        return;
    if (titulo_.UtilizaDevolucao() != 0)
        Q_Custo_Titulo_Pagar->Delete();
    else
        dialogos_.custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    ReabreTotalCusto();
    if (titulo_.Approving() && !titulo_.MayChangeDistribution())
        return;
    if (!Q_Total_Custo->IsEmpty()) {
        // Only a positive remainder warns: 150.00 still to distribute shows the message, while 0
        // or a negative figure stays silent.
        const double falta = NumberOrZero(Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value());
        if (falta > 0)
            MessageDlg(T::kFaltam + rtl::FloatToStr(falta) + T::kADistribuir, mtWarning, {mbOK});
    } else {
        // No totals row means nothing is distributed, so the missing amount is the title's whole
        // VALOR.
        MessageDlg(T::kFaltam + rtl::FloatToStr(NumberOrZero(titulo_.Campo("VALOR"))) + T::kADistribuir,
                   mtWarning, {mbOK});
    }
}

void TitleCostPage::Q_Custo_Titulo_PagarAfterOpen(db::TDataSet* DataSet) {
    if (auto* valor = dynamic_cast<db::TNumericField*>(DataSet->FindField("VALOR")))
        valor->SetDisplayFormat("##,###,##0.00");
}

void TitleCostPage::Q_Custo_Titulo_PagarAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_CUSTO_TITULO_PAGAR")
        ->SetValue(ProximoSequencial("DURNA_FIN.SQ_CUSTO_TITULO_PAGAR"));
    DataSet->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(titulo_.Campo("SEQUENCIAL_TITULO_PAGAR"));
    // Reopened before the proposed amount is read. If A_DISTRIBUIR comes back as 400.00, the new
    // row starts with 400.00; without a totals row it starts with the full title value.
    ReabreTotalCusto();
    DataSet->FieldByName("VALOR")->SetValue(Q_Total_Custo->IsEmpty()
                                                ? titulo_.Campo("VALOR")
                                                : Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value());
}

void TitleCostPage::Q_Custo_Titulo_PagarAfterScroll(db::TDataSet*) {
    ReabreTotalCusto();
}

void TitleCostPage::Q_Total_CustoAfterOpen(db::TDataSet* DataSet) {
    // The totals follow the title's own MASCARA, while VALOR in the cost rows has a fixed format
    // with two decimals.
    const std::string mascara = titulo_.Texto("MASCARA");
    for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField(c)))
            f->SetDisplayFormat(mascara);
    // Without cost rows the whole value is still to distribute.
    db::TDataSource* fonte = DataSet->IsEmpty() ? &titulo_.TitleSource() : DS_Total_Custo;
    const char* campo = DataSet->IsEmpty() ? "VALOR" : "A_DISTRIBUIR";
    // The second label belongs to the cost dialog, which may not exist yet when the totals open,
    // so a null entry is skipped.
    for (TDBText* t : {DBText29, dialogos_.custo ? dialogos_.custo->DBText12() : nullptr})
        if (t) {
            t->DataSource = fonte;
            t->DataField = campo;
        }
}

// The title and its entry note were raised on or after the date from which notes carry the distribution.
bool TitleCostPage::CustoDaNota() {
    const Variant nota = titulo_.Campo("SEQUENCIAL_NOTA_ENTRADA");
    if (nota.IsNull() || titulo_.Texto("ORIGEM") != "M")
        return false;
    const Variant desde = ValorConfig("Data_Sistema_Custo_NE");
    if (desde.IsNull())
        return false;
    auto q = Le(TituloCustoSQL::NotaDoTitulo, {{"nota", nota}});
    if (q->IsEmpty() || TextoDe(q->FieldByName("ORIGEM")->Value()) != "M" ||
        q->FieldByName("DATA_ENTRADA")->IsNull())
        return false;
    // Rounding down drops the time of day, so a note entered on the starting day itself counts:
    // 45000 against 45000.75 compares 45000 with 45000 and gives true.
    return std::floor(desde.AsFloat()) <= std::floor(q->FieldByName("DATA_ENTRADA")->Value().AsFloat());
}

// Runs the checks in order and stops at the first refusal, so the user sees one message at a time.
// Steps 6 and 8 also change the row: they may clear the cost object and they set ID_HISTORICO.
// Step 7 looks only at new rows or changed codes, so altering just the amount of an existing row
// is not refused there.
void TitleCostPage::Q_Custo_Titulo_PagarBeforePost(db::TDataSet* DataSet) {
    db::TField* empenho = DataSet->FieldByName("CODIGO_EMPENHO");
    db::TField* objeto = DataSet->FieldByName("CODIGO_OBJETO_CUSTO");
    const bool unificado = titulo_.UnifiedChart() != 0;
    db::TQuery* conta = dialogos_.custo->Q_ContaContabil();
    // Reads the dialog's account row at the moment of the call and gives 0 when that query is
    // closed or empty.
    const auto colunaConta = [conta](const char* c) {
        return conta->Active() && !conta->IsEmpty() ? NumberOrZero(conta->FieldByName(c)->Value()) : 0.0;
    };
    // Under a unified chart, steps 1 to 3 can refuse only when possui_objeto_custo exceeds 1: with
    // 2 a failed lookup refuses the row, with 1 the same lookup is ignored.
    const bool varios = colunaConta("possui_objeto_custo") > 1;
    // True when the first column of the result is zero, so each check below reads as "nothing
    // found, refuse". The same four values go to each query, with a null account when none is
    // loaded.
    const auto conta0 = [&](const std::string& sql) {
        return NumberOrZero(Le(sql, {{"codigo_empenho", empenho->Value()},
                                     {"codigo_objeto_custo", objeto->Value()},
                                     {"codigo_empresa", titulo_.Campo("CODIGO_EMPRESA")},
                                     {"codigo_conta_contabil",
                                      conta->Active() && !conta->IsEmpty()
                                          ? conta->FieldByName("codigo_conta_contabil")->Value()
                                          : Variant()}})
                                ->Fields()[0]
                                ->Value()) == 0;
    };
    // 1
    if (TextoDe(ValorConfig("calculo_faturamento")) != "METODO_C") {
        if (conta0(TituloCustoSQL::EmpenhoDoUsuario(unificado)) && (!unificado || varios))
            Recusa(unificado ? T::kContaUsuario : T::kEmpenhoUsuario, mtWarning);
        // A row without a cost object skips this lookup, as it does the one in step 3.
        if (!objeto->IsNull() && conta0(TituloCustoSQL::ObjetoDoUsuario(unificado)) && (!unificado || varios))
            Recusa(unificado ? T::kObjetoUsuarioConta : T::kObjetoUsuario, mtWarning);
    }
    // 2
    if (conta0(TituloCustoSQL::EmpenhoDoObjeto(unificado)) && (!unificado || varios))
        Recusa(unificado ? T::kContaObjeto : T::kEmpenhoObjeto, mtWarning);
    // 3
    if (!objeto->IsNull() && conta0(TituloCustoSQL::ObjetoDoUsuarioNoEmpenho(unificado)) &&
        (!unificado || (titulo_.UnifiedChart() == 1 && varios)))
        Recusa(T::kObjetoNaoCadastrado, mtWarning);
    // 4
    if (conta0(TituloCustoSQL::GrupoDespesa))
        Recusa(T::kGrupo, mtError);
    // 5
    {
        auto prazo =
            Le(TituloCustoSQL::DiasMinimos, {{"codigo_empresa", titulo_.Campo("CODIGO_EMPRESA_LOCAL")},
                                             {"data_vencimento", titulo_.Campo("DATA_VENCIMENTO")},
                                             {"data_emissao", titulo_.Campo("DATA_EMISSAO")}});
        double minimo = prazo->IsEmpty() ? 0 : NumberOrZero(prazo->FieldByName("M")->Value());
        const double dias = prazo->IsEmpty() ? 0 : NumberOrZero(prazo->FieldByName("T")->Value());
        if (!titulo_.Campo("DATA_BAIXA").IsNull())
            minimo = 0;
        const double doEmpenho = NumberOrZero(
            Le(TituloCustoSQL::DiasMinimosEmpenho,
               {{"codigo_empenho", empenho->Value()}, {"codigo_empresa", titulo_.Campo("CODIGO_EMPRESA")}})
                ->Fields()[0]
                ->Value());
        // A negative answer keeps the minimum found so far, while zero or more replaces it. With a
        // minimum of 5 and dias 3, an answer of -1 keeps 5 and the row goes on to the release
        // test; an answer of 2 lets it pass, since 3 is not below 2.
        if (doEmpenho >= 0)
            minimo = doEmpenho;
        // A term that is too short is still accepted when VerificaLiberacaoVencimento returns
        // something other than 0 for this title, user, company, supplier and due date.
        if (minimo > 0 && dias < minimo &&
            VerificaLiberacaoVencimento(titulo_.Texto("NUMERO_TITULO"),
                                        rtl::UpperCase(rtl::Trim(UsuarioBanco())),
                                        NumberOrZero(titulo_.Campo("CODIGO_EMPRESA")),
                                        NumberOrZero(titulo_.Campo("CODIGO_FORNECEDOR")),
                                        NumberOrZero(titulo_.Campo("DATA_VENCIMENTO"))) == 0)
            Recusa(T::kPrazoMinimo + rtl::IntToStr(static_cast<int64_t>(minimo)) + T::kDias, mtInformation);
    }
    // 6
    if (dialogos_.custo->Unificado()) {
        // Must come before the columns below are read, because colunaConta looks at the account
        // query as this call leaves it.
        dialogos_.custo->verifica_conta_contabil(empenho->Value());
        if (colunaConta("possui_objeto_custo") >= 1 && conta0(TituloCustoSQL::ObjetoDaConta))
            Recusa(T::kObjetoConta, mtError);
        if (colunaConta("possui_centro_custo") == 0) {
            // The object is emptied only after steps 1 to 3 have checked it. If the row had one
            // before the edit, the clearing counts as a change in step 7.
            objeto->Clear();
            DataSet->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
        }
        if (!empenho->IsNull() && conta0(TituloCustoSQL::EmpenhoContaValida))
            Recusa(T::kContaInvalida, mtError);
    }
    // 7
    if ((DataSet->State() == db::dsInsert || Alterado(empenho) || Alterado(objeto)) && CustoDaNota())
        Recusa(T::kNotaEntrada, mtError);
    // 8
    const Variant codigo = DataSet->FieldByName("CODIGO_HISTORICO")->Value();
    // The id is looked up again from the code at each post, so the two stay in step; a blank code
    // stores null.
    DataSet->FieldByName("ID_HISTORICO")
        ->SetValue(IsBlank(codigo)
                       ? Variant()
                       : BuscaValor("DURNA_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO", "", codigo));
}

// Stricter than the post, where an existing row with unchanged codes passes: when the costs come
// from the note, no row may be deleted here.
void TitleCostPage::Q_Custo_Titulo_PagarBeforeDelete(db::TDataSet*) {
    if (CustoDaNota())
        Recusa(T::kNotaEntrada, mtError);
}

void TitleCostPage::Q_Custo_Titulo_PagarAfterPost(db::TDataSet*) {
    GeraCustoTituloPagar();
}

// Has the database procedure build the cost rows from the entry note, for a stored title that has
// no rows yet or whose VALOR has a pending change. Focus first leaves DBEdit7, because a TDBEdit
// hands its typed text to its field on exit and the title's fields are read next.
void TitleCostPage::GeraCustoTituloPagar() {
    // 1
    if (titulo_.FocusedControl() == DBEdit7)
        Foca(dbMultaPerc);
    // 2
    const Variant nota = titulo_.Campo("SEQUENCIAL_NOTA_ENTRADA");
    if (nota.IsNull())
        return;
    // A title not stored yet (being typed, or posted but not applied) has no row the procedure could book
    // its costs to; they come once it is saved.
    if (titulo_.Row()->State() == db::dsInsert || titulo_.Row()->UpdateStatus() == db::usInserted)
        return;
    // Before the page's query is open (a save while the form is being shown) the stored rows answer.
    const bool semCustos =
        Q_Custo_Titulo_Pagar->Active()
            ? Q_Custo_Titulo_Pagar->IsEmpty()
            : Le(TituloCustoSQL::SomaCustos, {{"chave", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}})
                  ->Fields()[0]
                  ->IsNull();
    // After an ordinary row post the query is not empty, so the method normally ends here. It goes
    // on when, say, the title's value was edited from 1000.00 to 1200.00 and not yet saved.
    if (!semCustos && !ValorPendente())
        return;
    // This test uses the title's DATA_EMISSAO, whereas CustoDaNota uses the note's DATA_ENTRADA,
    // so the two can answer differently for one title.
    const Variant desde = ValorConfig("Data_Sistema_Custo_NE");
    const Variant emissao = titulo_.Campo("DATA_EMISSAO");
    if (desde.IsNull() || emissao.IsNull() || std::floor(desde.AsFloat()) > std::floor(emissao.AsFloat()))
        return;
    // 3
    if (titulo_.Editando()) {
        // The procedure receives the keys and the due date but no amount, so the new value has to
        // be stored before it runs.
        Executa(TituloCustoSQL::AtualizaValorTitulo,
                {{"VALOR", titulo_.Campo("VALOR")},
                 {"SEQUENCIAL_TITULO_PAGAR", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}});
        titulo_.SaveTitle();
    }
    // 4: inside the caller's transaction when one is open, so that its save is not committed here; the
    // procedure's own work is undone when it fails.
    try {
        db::TransactionGuard tx(titulo_.TitleQuery().CheckConnection());
        Executa(TituloCustoSQL::GeraCusto,
                {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                 {"SEQUENCIAL_TITULO_PAGAR", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")},
                 {"DATA_VENCIMENTO", titulo_.Campo("DATA_VENCIMENTO")}});
        tx.Commit();
    } catch (const rtl::EAbort&) {
        // An abort is passed on so that the caller stops as well. Other rtl errors are only
        // reported, and the rows are still reopened below.
        throw;
    } catch (const rtl::Exception& E) {
        MessageDlg(T::kErroGeracao + E.Message + ")", mtError, {mbOK});
    }
    // 5
    ReabreCustos();
}

// Acts only while Activating() is true, the title has a value and its CODIGO_ESPECIE requires full
// distribution. A user who is approving without the right to change the distribution is let
// through, since the difference could not be corrected in that role.
void TitleCostPage::Verifica_Rateio() {
    if (!titulo_.Activating() || NumberOrZero(titulo_.Campo("VALOR")) == 0)
        return;
    auto especie =
        Le(TituloCustoSQL::RateioObrigatorio, {{"codigo_especie", titulo_.Campo("CODIGO_ESPECIE")}});
    if (especie->IsEmpty() || NumberOrZero(especie->Fields()[0]->Value()) != 1)
        return;
    if (titulo_.Approving() && !titulo_.MayChangeDistribution())
        return;
    const char* const kFormato = "##,###,###,##0.00";
    const std::string valor = rtl::FormatFloat(kFormato, NumberOrZero(titulo_.Campo("VALOR")));
    // Both amounts are compared as text with two decimals, so fractions below a cent do not count
    // as a difference: 1234.561 and 1234.56 give the same text and pass, while 1000.00 against
    // 600.00 is refused.
    const std::string soma = rtl::FormatFloat(
        kFormato,
        NumberOrZero(Le(TituloCustoSQL::SomaCustos, {{"chave", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}})
                         ->Fields()[0]
                         ->Value()));
    if (valor == soma)
        return;
    // Put in edit before the message, so that after the abort the user can correct the title at
    // once.
    if (!titulo_.EditandoOuInserindo())
        titulo_.Row()->Edit();
    MessageDlg(std::string(T::kRateioTotal) + soma + T::kRateioNaoConfere + "\n" + T::kRateioValor + valor +
                   T::kRateioFim,
               mtError, {mbOK});
    rtl::Abort();
}

void TitleCostPage::SpeedButton4Click(rtl::TObject*) {
    Foca(Edit2);
    // A null result means no table was picked, and the code and caption already shown are kept.
    const Variant v = F_PesquisaGlobal5->Open(TituloCustoSQL::TabelasRateio, 1, 2, 1, pgWordSearch, "");
    if (v.IsNull())
        return;
    Edit2->Text = v.AsString();
    const Variant descricao = BuscaValor("DURNA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "", v);
    lblTabelaRateio->Caption = TextoDe(descricao);
}

// F3 in the code field opens the same search as the button.
void TitleCostPage::Edit2KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3)
        SpeedButton4->Click();
}

void TitleCostPage::SpeedButton5Click(rtl::TObject*) {
    // An unchanged title that already has a DATA_BAIXA is not saved here merely because it is in
    // edit; a new title or a changed value is saved regardless.
    const bool baixado = !titulo_.Campo("DATA_BAIXA").IsNull();
    if (titulo_.Inserindo() || ValorPendente() || (titulo_.Editando() && !baixado)) {
        if (titulo_.UtilizaDevolucao() != 0)
            titulo_.SaveTitle();
        else
            titulo_.Save();
        // Saving may close the edit, so it is reopened for the user to carry on.
        if (!titulo_.EditandoOuInserindo())
            titulo_.Row()->Edit();
    }
    // By this point the title may already have been saved, even if the code is blank and nothing
    // more happens.
    const std::string tabela = rtl::Trim(Edit2->Text);
    if (tabela.empty())
        return;
    if (MessageDlg(T::kIncluiRateio + lblTabelaRateio->Caption() + "?", mtConfirmation, mbYesNo) != mrYes)
        return;
    {
        // Errors are not caught here, unlike in GeraCustoTituloPagar: they leave the block before
        // Commit and skip the reopening below. Text that is not a number already fails in
        // StrToFloat, before the procedure is called.
        db::TransactionGuard tx(titulo_.TitleQuery().CheckConnection());
        Executa(TituloCustoSQL::IncluiRateio,
                {{"p_id_tabela_rateio", rtl::StrToFloat(tabela)},
                 {"p_sequencial_titulo_pagar", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}});
        tx.Commit();
    }
    // The procedure works in the database, so the open query shows its rows only after being
    // reopened.
    ReabreCustos();
}
