/*
 * Gives the item forms of a note their common parts: the IBS/CBS tab with its release boxes, the
 * code searches, and the CFOP and state rules. A form's show is bracketed by IniciaShow, which
 * blocks the recalculation, and FechaShow, which allows it again and checks the reform rules;
 * MostraReforma and AjustaLiberados serve the steps between. After that, a click on a release box
 * or leaving a released edit goes to prc_liberadoIBSCBS, which hands the row's values to
 * LiberaIBSCBS. Liberados is the shared list that pairs each edit with its box.
 */
#include "notes/items/U_ItemNotaComum.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Fiscal.h"
#include "notes/NotaEntradaContrato.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "notes/items/ItemNotaComumSQL.h"
#include "notes/items/ItemPageHelpers.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using item_pages::Texto;
using rtl::Variant;

TF_ItemNotaComum::TF_ItemNotaComum(rtl::TComponent* AOwner, INotaEntrada& nota, db::TDataSource* fonte)
    : TF_DetailGrid5(AOwner), nota_(nota), fonte_(fonte) {
    ReadFormResource(*this, TF_ItemNotaComum_Components::kResourceName,
                     TF_ItemNotaComum_Components::Fields());
}

void TF_ItemNotaComum::LigaItem() {
    // Controls that name a field but have no data source are tied to the item's source here. One
    // that already has a source keeps it, so a control showing other data must have its source set
    // before this call.
    for (rtl::TComponent* c : Components())
        if (auto* d = dynamic_cast<TDataAware*>(c); d && !d->DataSource() && !d->DataField().empty())
            d->DataSource = fonte_;
    for (const auto& [edit, caixa] : Liberados())
        caixa->OnClick = std::bind_front(&TF_ItemNotaComum::chkLiberadoBaseIBSCBSClick, this);
    const std::pair<TDBEdit*, TDBCheckBox*> valores[] = {{edtBaseCalculoIBSCBS, chkLiberadoBaseIBSCBS},
                                                         {edtValorIBSUF, chkLiberadoValorIBSUF},
                                                         {edtValorIBSMun, chkLiberadoValorIBSMun}};
    // Leaving one of these edits recalculates only if its box is ticked, that is, if the user may
    // have typed the value. Focus is not requested, as it is already moving to another control.
    for (const auto& [edit, caixa] : valores)
        edit->OnExit = [this, caixa](rtl::TObject*) {
            if (caixa->Checked())
                prc_liberadoIBSCBS(caixa, false, false);
        };
}

// The order matters: Caixas copies it by position into the arrays that LiberaIBSCBS reads, so a
// pair moved here changes the slot it is handed over in.
std::vector<std::pair<TCustomEdit*, TDBCheckBox*>> TF_ItemNotaComum::Liberados() const {
    return {{edtBaseCalculoIBSCBS, chkLiberadoBaseIBSCBS},
            {edtValorDifIBSUF, chkLiberadoDifIBSUF},
            {edtValorIBSUF, chkLiberadoValorIBSUF},
            {edtValorDifIBSMun, chkLiberadoDifIBSMun},
            {edtValorIBSMun, chkLiberadoValorIBSMun},
            {edtValorDifCBS, chkLiberadoDifCBS},
            {edtValorCBS, chkLiberadoValorCBS}};
}

// A null column counts as zero, so calculations need no null test of their own.
double TF_ItemNotaComum::Numero(const char* nome) const {
    return NumberOrZero(Campo(nome)->Value());
}

db::TDataSet* TF_ItemNotaComum::Nota() const {
    return nota_.Cabecalho();
}

TProcRecalcIBSCBS TF_ItemNotaComum::RecalculoIBSCBS() {
    return std::bind_front(&TF_ItemNotaComum::prc_liberadoIBSCBS, this);
}

bool TF_ItemNotaComum::LiberaReforma() const {
    return true;
}

void TF_ItemNotaComum::chkLiberadoBaseIBSCBSClick(rtl::TObject* Sender) {
    prc_liberadoIBSCBS(Sender, true, false);
}

// Does nothing while a show is in progress, while the item is closed, or while its row is only
// browsed. Without these tests, boxes that change as a row loads would overwrite stored values.
void TF_ItemNotaComum::prc_liberadoIBSCBS(rtl::TObject* Sender, bool pSetFocus, bool pRealizaValidacoes) {
    if (!LiberaReforma() || !v_liberado_executar_calculo_reforma || !Item()->Active())
        return;
    if (Item()->State() != db::dsEdit && Item()->State() != db::dsInsert)
        return;
    // The row's values are passed as a function rather than a copy, so they are read at the moment
    // LiberaIBSCBS asks for them.
    LiberaIBSCBS(
        Sender, pSetFocus, pRealizaValidacoes, *Item(), Caixas(), [this] { return EntradasIBSCBS(); },
        vValidarConfiguracaoReforma);
}

CaixasIBSCBS TF_ItemNotaComum::Caixas() const {
    CaixasIBSCBS c;
    const auto liberados = Liberados();
    for (size_t i = 0; i < liberados.size(); ++i) {
        c.caixas[i] = liberados[i].second;
        // The list holds the edits as TCustomEdit; one that is not a TDBEdit becomes a null entry,
        // with its box still in place.
        c.edits[i] = dynamic_cast<TDBEdit*>(liberados[i].first);
    }
    return c;
}

// Answers only to a check box, so a call with another sender, or with null, leaves the releases as
// they are.
void TF_ItemNotaComum::desmarca_liberados_ibscbs(rtl::TObject* Sender) {
    if (!dynamic_cast<TCustomCheckBox*>(Sender))
        return;
    // Through the row's flag, so the box, its edit and the stored value agree; each untick re-checks.
    for (const auto& [edit, caixa] : Liberados())
        if (caixa->Checked())
            caixa->Field()->SetAsString(caixa->ValueUnchecked());
}

// Collects from the current row what the IBS/CBS calculation needs. The caller names the column
// that holds the total, and with aliquotas false the rates keep the defaults of a new
// EntradaIBSCBS instead of the row's values.
EntradaIBSCBS TF_ItemNotaComum::EntradaDaLinha(const char* valorTotal, bool aliquotas) const {
    EntradaIBSCBS e;
    e.uf_empresa = Texto(Campo("uf_empresa")->Value());
    e.id_cidade_empresa = Texto(Campo("id_cidade_empresa")->Value());
    e.id_cnae_empresa = Texto(Campo("id_cnae_empresa")->Value());
    e.id_classificacao_fiscal = Texto(Campo("id_classificacao_fiscal")->Value());
    e.entidade_fornecedor = Texto(Campo("entidade_fornecedor")->Value());
    const Variant emissao = Campo("data_emissao")->Value();
    // A null issue date becomes day zero, which lies before any real start date.
    e.data_emissao = emissao.IsNull() ? rtl::TDateTime(0) : emissao.AsDateTime();
    e.valor_total = Numero(valorTotal);
    e.valor_pis = Numero("VALOR_PIS_NFE");
    e.valor_cofins = Numero("VALOR_COFINS_NFE");
    e.valor_icms = Numero("VALOR_ICMS_NFE");
    if (aliquotas) {
        AliquotasIBSCBS& a = e.aliquotas;
        a.ALIQUOTA_IBS_UF = Numero("ALIQUOTA_IBS_UF");
        a.PERC_DIFERIMENTO_IBS_UF = Numero("PERC_DIFERIMENTO_IBS_UF");
        a.ALIQUOTA_REDUCAO_IBS_UF = Numero("ALIQUOTA_REDUCAO_IBS_UF");
        a.ALIQUOTA_EFETIVA_IBS_UF = Numero("ALIQUOTA_EFETIVA_IBS_UF");
        a.ALIQUOTA_IBS_MUN = Numero("ALIQUOTA_IBS_MUN");
        a.PERC_DIFERIMENTO_IBS_MUN = Numero("PERC_DIFERIMENTO_IBS_MUN");
        a.ALIQUOTA_REDUCAO_IBS_MUN = Numero("ALIQUOTA_REDUCAO_IBS_MUN");
        a.ALIQUOTA_EFETIVA_IBS_MUN = Numero("ALIQUOTA_EFETIVA_IBS_MUN");
        a.ALIQUOTA_CBS = Numero("ALIQUOTA_CBS");
        a.PERC_DIFERIMENTO_CBS = Numero("PERC_DIFERIMENTO_CBS");
        a.ALIQUOTA_REDUCAO_CBS = Numero("ALIQUOTA_REDUCAO_CBS");
        a.ALIQUOTA_EFETIVA_CBS = Numero("ALIQUOTA_EFETIVA_CBS");
    }
    e.id_cclasstrib_ibs_cbs = Texto(Campo("ID_CCLASSTRIB_IBS_CBS")->Value());
    e.CST_IBS_CBS = Texto(Campo("CST_IBS_CBS")->Value());
    // The enumeration's position is also the index in e.valores, so its members must run from 0
    // without gaps up to kValoresIBSCBS.
    for (size_t i = 0; i < kValoresIBSCBS; ++i)
        e.valores[i] = Numero(ColunaValorIBSCBS(static_cast<ValorIBSCBS>(i)));
    e.VALOR_IBS = Numero("VALOR_IBS");
    return e;
}

// Call this before the row's values reach the controls. Until FechaShow runs, prc_liberadoIBSCBS
// returns at once, so a show that ends without it leaves the boxes without effect.
void TF_ItemNotaComum::IniciaShow() {
    v_liberado_executar_calculo_reforma = false;
    vValidarConfiguracaoReforma = true;
}

void TF_ItemNotaComum::MostraReforma() {
    tbsReformaTributaria->TabVisible = false;
    // Kept as a "dd/mm/yyyy" text.
    const Variant reforma = ValorConfig("INICIO_REFORMA_TRIBUTARIA");
    rtl::TDateTime inicio = 0;
    // The tab stays hidden if the setting is null or does not parse as a date. Now() carries the
    // time of day, so the tab appears from midnight at the start of the configured day.
    if (!reforma.IsNull() && rtl::TryStrToDate(rtl::Trim(reforma.AsString()), inicio))
        tbsReformaTributaria->TabVisible = rtl::Now() >= inicio;
}

void TF_ItemNotaComum::AjustaLiberados() {
    for (const auto& [edit, caixa] : Liberados())
        AjustaEdicaoLiberado(edit, caixa);
}

void TF_ItemNotaComum::FechaShow(int itemDevolucao) {
    v_liberado_executar_calculo_reforma = true;
    const Variant emissao = Campo("data_emissao")->Value();
    ValidaRegrasReforma(Texto(Campo("uf_empresa")->Value()), Texto(Campo("id_cidade_empresa")->Value()),
                        Texto(Campo("id_cnae_empresa")->Value()),
                        Texto(Campo("id_classificacao_fiscal")->Value()),
                        emissao.IsNull() ? rtl::TDateTime(0) : emissao.AsDateTime(),
                        Texto(Campo("entidade_fornecedor")->Value()), itemDevolucao);
}

// A return is judged by the date of the note it refers to, provided that query is open and has a
// row; otherwise the item's own date is used. With v_devolucao 2, passing true gives the item's
// date, while passing false gives the referenced note's. The result may be null.
Variant TF_ItemNotaComum::DataEmissaoReforma(bool somenteDevolucaoUm) const {
    const bool devolucao =
        somenteDevolucaoUm ? nota_.FlagsNota().v_devolucao == 1 : nota_.FlagsNota().v_devolucao >= 1;
    db::TQuery* ref = nota_.NotaReferenciada();
    if (devolucao && ref->Active() && !ref->IsEmpty())
        return ref->FieldByName("data_emissao")->Value();
    return Campo("data_emissao")->Value();
}

void TF_ItemNotaComum::LigaPesquisas(std::vector<TPesquisaCodigo> pesquisas) {
    // The list is stored first because the handlers below hold references to its elements. Adding
    // to or replacing pesquisas_ afterwards would leave them pointing at freed memory, so changes
    // must go through this method, with the same controls wired again.
    pesquisas_ = std::move(pesquisas);
    for (const TPesquisaCodigo& p : pesquisas_) {
        p.botao->OnClick = [this, &p](rtl::TObject*) { PesquisaClick(p); };
        // F3 presses the button only while it is enabled.
        p.edit->OnKeyDown = [&p](rtl::TObject*, WORD& Key, TShiftState) {
            if (Key == VK_F3 && p.botao->Enabled())
                p.botao->Click();
        };
    }
}

void TF_ItemNotaComum::PesquisaClick(const TPesquisaCodigo& p) {
    // SetFocus raises an exception on a hidden or disabled control; focoSeSeguro skips the focus
    // in that case and lets the search go on.
    if (!p.focoSeSeguro || p.edit->CanFocus())
        p.edit->SetFocus();
    // The search dialog is created at the first use and then reused.
    if (!F_PesquisaGlobal5)
        Application->CreateForm(F_PesquisaGlobal5);
    const Variant escolhido = F_PesquisaGlobal5->Open(p.sql(), p.retorno, 1, 1, pgWordSearch, "",
                                                      p.valores ? p.valores() : TValoresNomeados{});
    if (escolhido.IsNull())
        return;
    db::TDataSet* item = Item();
    if (item->State() != db::dsEdit && item->State() != db::dsInsert)
        item->Edit();
    // One pick can fill several columns, all with the same value. comoTexto writes it as text,
    // leaving the conversion to the field.
    for (const char* c : p.campos) {
        if (p.comoTexto)
            item->FieldByName(c)->SetAsString(escolhido.AsString());
        else
            item->FieldByName(c)->SetValue(escolhido);
    }
    // The exit handler is run by hand after the columns are written, because the edit still has
    // focus and its checks must see the new code. With semSender it receives null instead of the
    // button, so a handler can tell the two apart.
    if (p.edit->OnExit)
        p.edit->OnExit(p.semSender ? nullptr : p.botao);
}

std::string TF_ItemNotaComum::SqlCFOP(bool todas) const {
    return ItemNotaComumSQL::PesquisaCFOP(todas);
}

// Compares the CFOP's kind with the states of company and supplier, and returns false after
// showing the matching text. For SP and SP the kind must be "DE"; for SP and EX it must be "EI";
// for SP and RJ it must be "FE".
bool TF_ItemNotaComum::VerificaEstadosCFOP(const std::string& tipoNatureza, TWinControl* edit,
                                           const char* dentro, const char* exterior, const char* fora) {
    const std::string empresa = Nota()->FieldByName("uf_empresa")->AsString();
    const std::string fornecedor = Nota()->FieldByName("uf_cliente_fornecedor")->AsString();
    const char* erro = nullptr;
    // The last test excludes "EX" because a foreign supplier also differs from the company's
    // state: without that, a correct "EI" would be refused as not being "FE".
    if (empresa == fornecedor && tipoNatureza != "DE")
        erro = dentro;
    else if (fornecedor == "EX" && tipoNatureza != "EI")
        erro = exterior;
    else if (empresa != fornecedor && tipoNatureza != "FE" && fornecedor != "EX")
        erro = fora;
    if (!erro)
        return true;
    MessageDlg(erro, mtError, {mbOK});
    if (edit->CanFocus())
        edit->SetFocus();
    return false;
}

// A disabled control cannot take focus, unlike one closed through Editavel, which can still be
// entered and its text copied.
void TF_ItemNotaComum::Habilita(TWinControl* c, bool aberto) {
    c->Enabled = aberto;
    c->Color = aberto ? clWindow : clInactiveBorder;
}

void TF_ItemNotaComum::Editavel(TDBEdit* e, bool editavel) {
    e->ReadOnly = !editavel;
    e->Color = editavel ? clWindow : clMenu;
}

// Gives the kind that VerificaEstadosCFOP expects for the note's states. Equality is tested first,
// so two blank states also count as "DE".
std::string TF_ItemNotaComum::TipoNaturezaNota() const {
    const std::string empresa = Nota()->FieldByName("uf_empresa")->AsString();
    const std::string fornecedor = Nota()->FieldByName("uf_cliente_fornecedor")->AsString();
    if (empresa == fornecedor)
        return "DE";
    return fornecedor == "EX" ? "EI" : "FE";
}
