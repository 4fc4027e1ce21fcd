/*
 * Shows the right sub-page and sets a new row's defaults for five banks whose modality comes from
 * a lookup list. BancosDeLista describes each bank by control names and code lists. The "Pagina"
 * lists steer MostraCamposBancoLista, which chooses what is visible, and the "Padrao" lists steer
 * InicializaCamposBancoLista, which clears and fills columns while inserting. Both work through a
 * Pagina object that reads the modality code once and ignores writes outside insert and edit. The
 * last code handled is kept in the form's LastModality, so the next change can tell what went
 * before.
 */
#include "payables/instructions/ListBankPages.h"

#include <initializer_list>

#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "payables/instructions/InstructionForm.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

// Compares whole entries, not parts of the text: "C" is not found in "CC, DOC", though a plain
// search would find it. Blanks around the entries are ignored, but the code has to come without
// them.
bool NaListaModalidade(const std::string& lista, const std::string& codigo) {
    // Needed because an empty list still yields one empty entry. Without this test a row with no
    // modality would match each list a bank leaves blank, such as Safra's tribute list.
    if (codigo.empty())
        return false;
    size_t inicio = 0;
    while (inicio <= lista.size()) {
        // The last entry has no comma after it, so the end falls back to the list's length. For
        // "30, 31" the pieces are 0 to 2 and 3 to 6; the next start is 7, past the length of 6,
        // and the loop ends.
        const size_t fim = std::min(lista.find(',', inicio), lista.size());
        if (rtl::Trim(lista.substr(inicio, fim - inicio)) == codigo)
            return true;
        inicio = fim + 1;
    }
    return false;
}

// Built on first use and kept until the program ends. A name left out stays empty and means that
// the bank has no such control; a list left out matches no code.
const std::vector<ListBank>& BancosDeLista() {
    static const std::vector<ListBank> bancos = [] {
        std::vector<ListBank> v;
        // Page lists and default lists are separate and need not agree. Code 11 opens the bills
        // page here, yet a new row with it gets the tribute defaults, since it stands in
        // TributoPadrao.
        v.push_back({.Banco = 748,
                     .Modalidade = "LkCSicrediModalidade",
                     .SubControle = "PgCSicredi",
                     .Credito = "TbSCreditoCCSicredi",
                     .Boleto = "TbSDupBancariaSicredi",
                     .Contas = "TbSContasTributosComCodigoBarrasSicredi",
                     .Tributo = "TbSTributoSicredi",
                     .Favorecido = "Pnl_FavorecidoCPF_CNPJSicredi",
                     .Compensacao = "RGCompensacaoSicredi",
                     .BancoCredito = "Edt_CredioBancoFornecedorSicredi",
                     .BancoBoleto = "DBEdt_CodBancoFornSicredi",
                     .CodigoBarra = "Edt_CodBarraSicredi",
                     .RotuloBanco = "LblBancoFornSicredi",
                     .RotuloTipo = "LblTipoCodigoBarraSicredi",
                     .RotuloExercicio = "LblExercicioSicredi",
                     .EditExercicio = "EdtExercicioSicredi",
                     .Referencia = {"LblSicrediTributoNumeroReferencia", "EdtSicrediTributoNumeroReferencia",
                                    "LblSicrediTributoCodPagamento", "EdtSicrediTributoCodPagamento",
                                    "SpbSicrediTributoCodPagamento", "TxtSicrediTributoCodPagamento"},
                     .LeiauteContas = "RdGTipoLayoutTributosSicredi",
                     .CreditoPagina = "01, 03, 05, 10, 41, 43",
                     .TravadosPagina = "03, 41",
                     .BoletoPagina = "30, 31",
                     .TributoPagina = "16, 17, 18",
                     .CreditoPadrao = "01, 03, 10, 41",
                     .Anteriores = "01, 03, 10, 41",
                     .TravadosPadrao = "03, 41",
                     .BoletoPadrao = "30, 31",
                     .FinalidadeBoleto = "20",
                     .TributoPadrao = "11, 17, 18",
                     .FinalidadeTributo = "20",
                     .CodigoReferencia = "11"});
        // Several controls have only a number in their name. They are looked up by that exact
        // name, so renaming one on the form has to be repeated here.
        v.push_back({.Banco = 756,
                     .Modalidade = "DBLkC_ModalidadeSicoob",
                     .SubControle = "PgCSicoob",
                     .Credito = "TbSCreditoCCSicoob",
                     .Boleto = "TbSDupBancariaSicoob",
                     .Contas = "TbSContasTributosComCodigoBarrasSicoob",
                     .Tributo = "TbSTributoSicoob",
                     .Favorecido = "PnlFavorecidoCPF_CNPJSicoob",
                     .Compensacao = "cxDBRadioGroup28",
                     .BancoCredito = "DBEdit156",
                     .BancoBoleto = "DBEdtCodBancoFornSicoob",
                     .CodigoBarra = "EdtCodBarraSicoob",
                     .RotuloBanco = "LblBancoFornSicoob",
                     .RotuloTipo = "LblTipoCodigoBarraSicoob",
                     .RotuloExercicio = "LblExercicioSicoob",
                     .EditExercicio = "DBEditExercicioSicoob",
                     .Referencia = {"Label310", "DBEdit189", "Label320", "Edt_CodigoPagamentoSicoob",
                                    "SpBCodigoPagamentoSicoob", "DBText25"},
                     .LeiauteContas = "RdGTipoLayoutTributosSicoob",
                     .CreditoPagina = "01, 03, 05, 41, 43",
                     .TravadosPagina = "03, 41, 43",
                     .BoletoPagina = "30, 31",
                     .TributoPagina = "16, 17, 18",
                     .CreditoPadrao = "01, 03, 05, 41, 43",
                     .Anteriores = "01, 03, 05, 41, 43",
                     .TravadosPadrao = "03, 41, 43",
                     .BoletoPadrao = "30, 31",
                     .FinalidadeBoleto = "3",
                     .TributoPadrao = "16, 17, 18",
                     .FinalidadeTributo = "3",
                     .CodigoReferencia = "16"});
        // Code 45 belongs to the credit lists, so PIX is handled on the account page by
        // CreditoBanrisul and there is no PIX page. TravadosPagina is left out because that
        // routine decides on the compensation group itself.
        v.push_back(
            {.Banco = 41,
             .Modalidade = "cmbBanrisulModalidade",
             .SubControle = "pgcBanrisulTipoDocumentos",
             .Credito = "tabBanrisulContaCorrente",
             .Boleto = "tabBanrisulTT",
             .Contas = "tabBanrisulContasTributosComCodigoBarras",
             .Tributo = "tabBanrisulTributo",
             .Favorecido = "PnlBanrisulFavorecido",
             .Compensacao = "rgpBanrisulCamaraCompensacao",
             .BancoCredito = "edtBanrisulBancoFornecedor",
             .BancoBoleto = "edtBanrisulBancoFornecedorTT",
             .CodigoBarra = "edtBanrisulCodBarraTT",
             .RotuloBanco = "LblBancoFornBanrisul",
             .RotuloTipo = "LblTipoCodigoBarraBanrisul",
             .RotuloExercicio = "LblExercicioBanrisul",
             .EditExercicio = "edtExercicioBanrisul",
             .Referencia = {"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia",
                            "lblBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento",
                            "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"},
             .LeiauteContas = "rgpBanrisulTipoLayout",
             .CreditoPagina = "01, 03, 05, 10, 41, 43, 45",
             .BoletoPagina = "20, 30, 31",
             .TributoPagina = "16, 17, 18",
             .CreditoPadrao = "01, 03, 10, 41, 43, 45",
             .Anteriores = "01, 10, 03, 41, 43, 45",
             .TravadosPadrao = "03, 41, 43, 10",
             .BoletoPadrao = "20, 30, 31",
             .FinalidadeBoleto = "3",
             .TributoPadrao = "16, 17, 18",
             .FinalidadeTributo = "3",
             .CodigoReferencia = "16"});
        // The one bank here with a PIX page of its own, opened by 45 and 47. Its tribute list
        // covers all codes from 16 to 27.
        v.push_back({.Banco = 637,
                     .Modalidade = "cmbSofisaModalidade",
                     .SubControle = "pgcSofisaTipoDocumentos",
                     .Credito = "tabSofisaContaCorrente",
                     .Boleto = "tabSofisaTT",
                     .Contas = "tabSofisaContasTributosComCodigoBarras",
                     .Tributo = "tabSofisaTributo",
                     .Pix = "tabSofisaPIX",
                     .Favorecido = "pnlSofisaFavorecido",
                     .Compensacao = "rgpSofisaCamaraCompensacao",
                     .BancoCredito = "edtSofisaBancoFornecedor",
                     .BancoBoleto = "edtSofisaBancoFornecedorTT",
                     .CodigoBarra = "edtSofisaCodBarraTT",
                     .RotuloBanco = "LblBancoFornSofisa",
                     .RotuloTipo = "LblTipoCodigoBarraSofisa",
                     .RotuloExercicio = "LblExercicioSofisa",
                     .EditExercicio = "edtExercicioSofisa",
                     .Referencia = {"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia",
                                    "lblSofisaTributoCodPagamento", "edtSofisaTributoCodPagamento",
                                    "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"},
                     .LeiauteContas = "rgpSofisaTipoLayout",
                     .CreditoPagina = "01, 03, 04, 05, 41, 43, 44, 50, 70",
                     .TravadosPagina = "03, 41, 43, 44",
                     .BoletoPagina = "30, 31",
                     .TributoPagina = "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27",
                     .PixPagina = "45, 47",
                     .CreditoPadrao = "01, 03, 05, 41, 43, 44, 50, 70",
                     .Anteriores = "01, 03, 05, 41, 43, 44",
                     .TravadosPadrao = "03, 41, 43, 44",
                     .BoletoPadrao = "30, 31",
                     .FinalidadeBoleto = "3",
                     .TributoPadrao = "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27",
                     .FinalidadeTributo = "3",
                     .CodigoReferencia = "16"});
        // Uses letter codes. Bills, tributes and PIX are left empty, so those branches cannot be
        // reached for this bank, and the purposes are not needed because
        // InicializaCamposBancoLista finishes Safra in a branch of its own.
        v.push_back({.Banco = 422,
                     .Modalidade = "cmbSafraModalidade",
                     .SubControle = "pgcSafraTipoDocumentos",
                     .Credito = "tabSafraContaCorrente",
                     .Boleto = "tabSafraTitulo",
                     .Favorecido = "PnlSafraFavorecido",
                     .Compensacao = "rgpSafraCamaraCompensacao",
                     .BancoCredito = "edtSafraBancoFornecedor",
                     .BancoBoleto = "edtSafraBancoFornecedorTT",
                     .CodigoBarra = "edtSafraCodBarraTT",
                     .RotuloBanco = "LblBancoFornSafra",
                     .RotuloTipo = "LblTipoCodigoBarraSafra",
                     .CreditoPagina = "CC, DOC, TED, CHQ",
                     .BoletoPagina = "CAB, COB",
                     .CreditoPadrao = "CC, DOC, TED, CHQ",
                     .BoletoPadrao = "CAB, COB"});
        return v;
    }();
    return bancos;
}

// Null means the bank is not one of these five, and callers must test for it. The pointer stays
// valid because the table is never rebuilt.
const ListBank* BancoDeLista(int banco) {
    for (const ListBank& b : BancosDeLista())
        if (b.Banco == banco)
            return &b;
    return nullptr;
}

namespace {

const char* const kBoleto[] = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                               "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                               "DATA_PAGAMENTO_BOLETO"};
// Holds the contributor columns too, so clearing this group also removes the TIPO_CONTRIBUINTE
// that InicializaCamposBancoLista writes at its start.
const char* const kTributo[] = {"ID_FGTS",
                                "NUMERO_LACRE_CONECT_SOCIAL",
                                "DIGITO_LACRE_CONECT_SOCIAL",
                                "CODIGO_RECEITA_TRIBUTO",
                                "NUMERO_REFERENCIA_TRIBUTO",
                                "TIPO_CONTRIBUINTE",
                                "ID_CONTRIBUINTE",
                                "NOME_CONTRIBUINTE",
                                "EXERCICIO",
                                "VALOR_OUTRAS_ENTIDADES",
                                "CODIGO_PARAMETRO_PAG_INSS",
                                "DESCRICAO_PARAMETRO_PAG_INSS",
                                "ID_PARAMETRO_PAGAMENTO_INSS"};
// Cleared together when a new row becomes a slip or a tribute. Safra clears a shorter list,
// because its INDICATIVO_FORMA_PAGAMENTO has just been filled.
const char* const kTransferencia[] = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                      "INDICATIVO_FORMA_PAGAMENTO"};
const char* const kConta[] = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                              "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
const char* const kPix[] = {"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE"};
// The slip columns without CODIGO_BARRA_BOLETO: the PIX branches clear the blocks and dates but
// leave the bar code in the row.
const char* const kBlocosEDatas[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                     "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                                     "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"};

// The routines' view of the form: controls by name, and the row's columns. A name the form lacks is a fault
// of the page, said at once rather than leaving a rule without its control.
class Pagina {
public:
    // The modality code is copied here, so a later change of the row's code is not seen and each
    // routine builds its own object. The form, bank and row are held by reference and must outlive
    // it.
    Pagina(IInstructionForm& f, const ListBank& b)
        : f_(f), b_(b), t_(*f.Record()), codigo_(t_.FieldByName("MODALIDADE_PAGAMENTO")->AsString()) {}

    const std::string& Codigo() const { return codigo_; }
    bool Em(const std::string& lista) const { return NaListaModalidade(lista, codigo_); }
    template <class T = TControl> T* C(const std::string& nome) const {
        return nome.empty() ? nullptr : &f_.Control<T>(nome);
    }
    void Visivel(const std::string& nome, bool v) const {
        if (auto* c = C(nome))
            c->Visible = v;
    }
    void Habilitado(const std::string& nome, bool v) const {
        if (auto* c = C(nome))
            c->Enabled = v;
    }
    void Editavel(const std::string& nome, bool v) const {
        if (auto* c = C(nome))
            HabilitaControle(c, v);
    }
    // Shows the sub-page control with the sub-page's tab, and brings it forward.
    void Ativa(const std::string& sub) const {
        // Expects the tabs to have been hidden beforehand, as MostraCamposBancoLista does; it
        // reveals one and hides none.
        auto* pages = C<TPageControl>(b_.SubControle);
        auto* sheet = C<TTabSheet>(sub);
        pages->Visible = true;
        // A bank without this sub-page still gets the page control itself.
        if (!sheet)
            return;
        // The tab was hidden with the others, so it is made visible before it becomes the active
        // page.
        sheet->TabVisible = true;
        pages->ActivePage = sheet;
    }
    // Runs a control's exit handler, with the control as sender.
    void Sair(const std::string& nome) const {
        if (auto* c = C<TWinControl>(nome); c && c->OnExit)
            c->OnExit(c);
    }
    void Clique(const std::string& nome) const {
        // Calls the handler directly, which lets a routine reuse its rules without changing the
        // control's state. A control without a handler is passed over.
        if (auto* c = C<TControl>(nome); c && c->OnClick)
            c->OnClick(c);
    }
    bool Inserindo() const { return t_.State() == db::dsInsert; }
    bool Editando() const { return t_.State() == db::dsInsert || t_.State() == db::dsEdit; }
    // Trimmed, so a column that holds only blanks counts as empty when defaults are filled in.
    std::string Texto(const char* coluna) const { return rtl::Trim(t_.FieldByName(coluna)->AsString()); }
    // Null reads as 0, which lets callers test for "has a bank" with a single comparison.
    double Numero(const char* coluna) const { return t_.FieldByName(coluna)->Value().AsFloat(0); }
    void Grava(const char* coluna, const rtl::Variant& v) const {
        // Lets the show routines run while a stored row is merely viewed: the controls change, the
        // row does not.
        if (Editando())
            t_.FieldByName(coluna)->SetValue(v);
    }
    template <class L> void Limpa(const L& colunas) const {
        for (const char* c : colunas)
            Grava(c, rtl::Null);
    }
    // A list in braces cannot be deduced by the template above, so it needs this overload; the
    // named arrays go to the template.
    void Limpa(std::initializer_list<const char*> colunas) const {
        for (const char* c : colunas)
            Grava(c, rtl::Null);
    }
    // The slip's bar-code box, both slip captions and the slip-field grid.
    void EsvaziaCaixa() const {
        if (auto* e = C<TCustomEdit>(b_.CodigoBarra))
            e->Text = "";
    }
    void LimpaRotulos() const {
        for (const std::string& r : {b_.RotuloBanco, b_.RotuloTipo})
            if (auto* l = C<TLabel>(r))
                l->Caption = "";
    }

private:
    IInstructionForm& f_;
    const ListBank& b_;
    db::TSQLDataSet& t_;
    std::string codigo_;
};

const char* const kContaBanrisul[] = {
    "edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
    "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"};
const char* const kContaSafra[] = {"edtSafraBancoFornecedor", "edtSafraAgenciaFornecedor",
                                   "edtSafraDigitoAgenciaFornecedor", "edtSafraContaCorrenteFornecedor",
                                   "edtSafraDigitoContaCorrenteFornecedor"};

// Puts the page in a neutral state first, with PIX off and the account open, and then adjusts it
// to the code. Without that reset, controls enabled for PIX would stay enabled after a change to
// another modality.
void CreditoBanrisul(const Pagina& p, const ListBank& b) {
    const bool pix = p.Codigo() == "45";
    for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
        p.Habilitado(c, false);
    p.Editavel("edt_Banrisul_chave_pix", false);
    for (const char* c : kContaBanrisul)
        p.Editavel(c, true);
    p.Habilitado("btnBanrisulBancoFornecedor", true);
    // Without a bank number there is nothing for the bank edit's exit handler to work on, so it is
    // run only for a number above 0.
    if (p.Numero("CODIGO_BANCO_FORNECEDOR") > 0)
        p.Sair(b.BancoCredito);
    // Of the codes that lead here this leaves the group open for 01 and 10 alone; for the others
    // the code itself settles the clearing house.
    p.Habilitado(b.Compensacao, !NaListaModalidade("03, 05, 41, 43, 45", p.Codigo()));
    if (NaListaModalidade("01, 03, 05, 41, 43", p.Codigo())) {
        // Codes 03 and 05 take "700", 41 and 43 take "018". Code 01 passes both tests without a
        // write, so its value stays as it stands.
        if (NaListaModalidade("03, 05", p.Codigo()))
            p.Grava("CODIGO_COMPENSACAO", "700");
        else if (NaListaModalidade("41, 43", p.Codigo()))
            p.Grava("CODIGO_COMPENSACAO", "018");
    } else if (pix) {
        // Turns back on what the start of the routine turned off, for code 45 only.
        for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
            p.Habilitado(c, true);
        p.Editavel("edt_Banrisul_chave_pix", true);
        p.Habilitado(b.Compensacao, false);
        p.Grava("CODIGO_COMPENSACAO", "009");
    }
    // Runs for each Banrisul credit code, not just PIX, and after the controls have reached their
    // final state.
    p.Clique("ckb_Banrisul_tipo_chave_pix");
}

// Safra's document-type and occurrence groups start at "Outros" and "Inclusão"; a stored choice stays.
void DocumentoEOcorrenciaSafra(const Pagina& p) {
    if (p.Texto("TIPO_DOCUMENTO").empty())
        p.Grava("TIPO_DOCUMENTO", "OUT");
    if (p.Texto("INDICATIVO_FORMA_PAGAMENTO").empty())
        p.Grava("INDICATIVO_FORMA_PAGAMENTO", "01");
}

// The cheque has no clearing house, so its panel is hidden and the compensation column is left
// alone. The account edits are opened for it all the same.
void CreditoSafra(const Pagina& p, const ListBank& b) {
    const bool cheque = p.Codigo() == "CHQ";
    p.Visivel("pnlSafraCamaraCompensacao", !cheque);
    // One tab serves the cheque and the transfers, so its caption is set in both cases; otherwise
    // the previous one would remain.
    if (auto* sheet = p.C<TTabSheet>(b.Credito))
        sheet->Caption = cheque ? "Cheque Administrativo" : "DOC / TED / Crédito em Conta";
    if (!cheque) {
        // DOC gives "01", TED "02" and the remaining code, CC, "03". The modality fixes the value,
        // so the group is shown but locked.
        p.Grava("CODIGO_COMPENSACAO", p.Codigo() == "DOC" ? "01" : p.Codigo() == "TED" ? "02" : "03");
        p.Habilitado(b.Compensacao, false);
    }
    for (const char* c : kContaSafra)
        p.Editavel(c, true);
    p.Habilitado("btnSafraBancoFornecedor", true);
    if (p.Numero("CODIGO_BANCO_FORNECEDOR") > 0)
        p.Sair(b.BancoCredito);
    DocumentoEOcorrenciaSafra(p);
}

} // namespace

// Hides everything, then opens the page of the first list that holds the code. A code found in
// none leaves the page control hidden.
void MostraCamposBancoLista(IInstructionForm& form, const ListBank& b) {
    const Pagina p(form, b);
    auto* pages = p.C<TPageControl>(b.SubControle);
    pages->Visible = false;
    // Clears away the tab opened for the previous modality, so that only the one revealed by Ativa
    // can be seen.
    for (int i = 0; i < pages->PageCount(); ++i)
        pages->Pages(i)->TabVisible = false;
    // Shown for each modality at first; the tribute branch hides it again, so this has to come
    // before the branches.
    p.Visivel(b.Favorecido, true);
    // Has to stand before the branches, because the Banrisul and Safra credit routines write the
    // compensation code again. A stored row is not touched, so its key type remains.
    if ((b.Banco == 41 || b.Banco == 422) && p.Inserindo())
        p.Limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    if (p.Em(b.CreditoPagina)) {
        p.Ativa(b.Credito);
        if (b.Banco == 41) {
            CreditoBanrisul(p, b);
        } else if (b.Banco == 422) {
            CreditoSafra(p, b);
        } else {
            p.Habilitado(b.Compensacao, true);
            if (p.Numero("CODIGO_BANCO_FORNECEDOR") > 0)
                p.Sair(b.BancoCredito);
            // For a locked code the modality decides the compensation: 03 gives "700" and the
            // others "018".
            if (p.Em(b.TravadosPagina)) {
                p.Habilitado(b.Compensacao, false);
                // Only a stored row gets the value here. For a new one InicializaCamposBancoLista
                // writes it from its own list of locked codes.
                if (form.Record()->State() == db::dsEdit)
                    p.Grava("CODIGO_COMPENSACAO", p.Codigo() == "03" ? "700" : "018");
            } else {
                // The group is open for this code, so a value fixed by an earlier locked modality
                // must not remain as if the user had chosen it.
                p.Limpa({"CODIGO_COMPENSACAO"});
            }
        }
    } else if (p.Em(b.BoletoPagina)) {
        p.Ativa(b.Boleto);
        if (b.Banco == 422)
            p.C<TTabSheet>(b.Boleto)->Caption = "Liquidação de cobrança";
        // Loads the fields first, because the next test reads the text in the bank edit and not
        // the row's column.
        form.LoadSlipFields();
        if (auto* e = p.C<TCustomEdit>(b.BancoBoleto); e && !rtl::Trim(e->Text()).empty())
            p.Sair(b.BancoBoleto);
        if (b.Banco == 422)
            DocumentoEOcorrenciaSafra(p);
    } else if (p.Codigo() == "11" && !b.Contas.empty()) {
        p.Ativa(b.Contas);
        auto* grupo = p.C<TCustomRadioGroup>(b.LeiauteContas);
        // The first layout option gives "B". Any other option, none selected or a bank without the
        // group gives "L".
        form.AdjustBillFields(grupo && grupo->ItemIndex() == 0 ? "B" : "L");
    } else if (p.Em(b.TributoPagina)) {
        p.Ativa(b.Tributo);
        // The reference controls are for code 16; for 17, for instance, all six are hidden.
        for (const std::string& r : b.Referencia)
            p.Visivel(r, p.Codigo() == "16");
        p.Visivel(b.Favorecido, false);
        // Codes 16 and 18 take a full date of 8 digits, such as 31122024; the other tributes take
        // month and year in 6, such as 122024. Caption and length limit must change together.
        const bool dia = p.Codigo() == "16" || p.Codigo() == "18";
        if (auto* l = p.C<TLabel>(b.RotuloExercicio))
            l->Caption = dia ? "Exercício (DDMMAAAA)" : "Exercício (MMAAAA)";
        if (auto* e = p.C<TCustomEdit>(b.EditExercicio))
            e->MaxLength = dia ? 8 : 6;
    } else if (p.Em(b.PixPagina)) {
        p.Ativa(b.Pix);
        // The key belongs to the transfer, 45, and the QR code to 47, so one of the two inputs is
        // always closed on this page.
        p.Habilitado("ckb_Sofisa_tipo_chave_pix", p.Codigo() == "45");
        p.Habilitado("edt_Sofisa_chave_pix", p.Codigo() == "45");
        p.Habilitado("edt_sofisa_pix_qrcode", p.Codigo() == "47");
        if (auto* finalidade = p.C<TCustomRadioGroup>("ckb_sofisa_tipo_do_pagamento"))
            finalidade->ItemIndex = 0;
    }
}

// Acts on new rows only, so opening or editing a stored instruction does not replace its values.
// Old data is cleared first and the defaults come after, because some cleared groups contain
// columns that are filled again.
void InicializaCamposBancoLista(IInstructionForm& form, const ListBank& b) {
    const Pagina p(form, b);
    if (!p.Inserindo())
        return;
    // A reference, not a copy: assigning to it changes what the form remembers for the next call.
    std::string& anterior = form.LastModality();
    p.Grava("TIPO_PESSOA_FAVORECIDO", "F");
    // Stays in the row for tributes and PIX. The credit and slip branches clear it again together
    // with the tribute columns.
    p.Grava("TIPO_CONTRIBUINTE", "2");
    // A bank of 0 is turned into Null. Null is excluded first because Numero reads it as 0 too.
    if (!form.Record()->FieldByName("CODIGO_BANCO_FORNECEDOR")->IsNull() &&
        p.Numero("CODIGO_BANCO_FORNECEDOR") == 0)
        p.Limpa({"CODIGO_BANCO_FORNECEDOR"});
    // Safra is finished here and returns, so the purposes and transfer defaults further down do
    // not reach it.
    if (b.Banco == 422) {
        p.Grava("INDICATIVO_FORMA_PAGAMENTO", "01");
        p.Grava("TIPO_DOCUMENTO", "OUT");
        if (p.Em(b.CreditoPadrao)) {
            p.Limpa(kBoleto);
            p.Limpa(kTributo);
            p.Limpa({"VALOR_DOCUMENTO", "FINALIDADE_DOC"});
            p.EsvaziaCaixa();
            form.SlipGrid().Close();
            anterior = p.Codigo();
        } else if (p.Em(b.BoletoPadrao)) {
            // INDICATIVO_FORMA_PAGAMENTO is left out on purpose of this list, since "01" was
            // written to it a few lines above.
            p.Limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
            p.Limpa(kTributo);
            p.Limpa(kBoleto);
            p.Limpa({"FINALIDADE_DOC", "ID_TIPO_CODBAR"});
            p.LimpaRotulos();
            anterior = p.Codigo();
        }
        return;
    }
    if (p.Em(b.CreditoPadrao)) {
        p.Habilitado(b.Compensacao, true);
        p.Limpa(kBoleto);
        p.Limpa(kTributo);
        p.Limpa({"INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"});
        p.EsvaziaCaixa();
        // Tests the code of the previous choice, so it must run before that is replaced below.
        // After a slip, code 30, the bar-code type and captions are removed; after another credit
        // code, or on the first choice, they stay.
        if (!anterior.empty() && !NaListaModalidade(b.Anteriores, anterior)) {
            p.Limpa({"ID_TIPO_CODBAR"});
            p.LimpaRotulos();
        }
        form.SlipGrid().Close();
        // Banrisul keeps values already in the row and fills only the blanks. For the other banks
        // the three defaults replace whatever was there.
        const bool soVazios = b.Banco == 41;
        for (auto [coluna, valor] : {std::pair{"FINALIDADE_TED", "5"}, std::pair{"FINALIDADE_DOC", "20"},
                                     std::pair{"COMP_TIPO_SERVICO", "01"}})
            if (!soVazios || p.Texto(coluna).empty())
                p.Grava(coluna, valor);
        if (p.Texto("INDICATIVO_FORMA_PAGAMENTO").empty())
            p.Grava("INDICATIVO_FORMA_PAGAMENTO", "01");
        // The same rule as on the page, with the bank's default list: 03 takes "700", the other
        // locked codes "018", and an open code starts with no compensation.
        if (p.Em(b.TravadosPadrao)) {
            p.Habilitado(b.Compensacao, false);
            p.Grava("CODIGO_COMPENSACAO", p.Codigo() == "03" ? "700" : "018");
        } else {
            p.Limpa({"CODIGO_COMPENSACAO"});
        }
        anterior = p.Codigo();
        if (b.Banco == 41 && p.Codigo() == "45") {
            // Code 45 is not a locked code, so the step above has just cleared the column; it is
            // set here afterwards.
            p.Grava("CODIGO_COMPENSACAO", "009");
            auto* tipo = p.C<TCustomRadioGroup>("ckb_Banrisul_tipo_chave_pix");
            // For the first four options, or with none selected, the account and key are emptied
            // and the key is then taken from the supplier below. From index 4 on, the account
            // stays and so does a key already entered.
            if (!tipo || tipo->ItemIndex() < 4) {
                p.Limpa(kConta);
                p.Limpa({"TIPO_CHAVE", "CHAVE_PIX"});
            }
            p.Limpa({"PIX_QRCODE"});
            p.Limpa(kBlocosEDatas);
            // Comes after the clearing, so it fills what was just emptied. Each column is looked
            // up separately, and a supplier without a value leaves it Null.
            for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"})
                if (p.Texto(coluna).empty())
                    p.Grava(coluna, BuscaValor("DURNA_MAT.FORNECEDOR", coluna, "CODIGO_FORNECEDOR", "",
                                               form.TitleRow()->FieldByName("CODIGO_FORNECEDOR")->Value()));
            p.Clique("ckb_Banrisul_tipo_chave_pix");
        }
    } else if (p.Em(b.BoletoPadrao)) {
        p.Limpa(kTransferencia);
        p.Limpa(kTributo);
        // Slip data is cleared as well, so a new slip does not begin with the bar code or due date
        // of the one before.
        p.Limpa(kBoleto);
        p.Grava("FINALIDADE_DOC", b.FinalidadeBoleto);
        anterior = p.Codigo();
    } else if (p.Em(b.TributoPadrao)) {
        p.Limpa(kTransferencia);
        p.Limpa(kBoleto);
        p.Limpa({"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"});
        p.EsvaziaCaixa();
        p.LimpaRotulos();
        form.SlipGrid().Close();
        // Only the bank's reference code keeps these four columns. At Sicoob that is 16, so
        // choosing 17 drops a reference number and INSS code entered earlier.
        if (p.Codigo() != b.CodigoReferencia)
            p.Limpa({"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS",
                     "DESCRICAO_PARAMETRO_PAG_INSS"});
        p.Grava("FINALIDADE_DOC", b.FinalidadeTributo);
        anterior = p.Codigo();
    } else if (p.Em(b.PixPagina)) {
        // Starts PIX from a blank row: account, key and QR code all go, because 45 and 47 need
        // different ones of them.
        p.Limpa(kConta);
        p.Limpa(kPix);
        p.Limpa(kBlocosEDatas);
    }
}

// The text reaches the row before the fields are shown, so the form redraws with the new
// description in place. While the row is only viewed, the text is not written but the fields are
// still shown.
void ModalidadeBancoListaChange(IInstructionForm& form, const ListBank& b) {
    const Pagina p(form, b);
    if (auto* lista = p.C<TDBLookupComboBox>(b.Modalidade); lista && p.Editando())
        form.Record()->FieldByName("DESCRICAO_MODALIDADE")->SetAsString(lista->Text());
    form.ShowModalityFields();
}
