/*
 * Runs the bank slip and contributions sub-pages of the payment-instruction form from two tables,
 * one row per page with its control names and switches. The constructor wires the controls of each
 * row to shared handlers. On a slip page the typed code is checked, cut by the stored layout into
 * fields of the record, and shown field by field in a grid, whose edited values go back to the
 * record. On a contributions page the bar code fills the four typed blocks, and the blocks rebuild
 * the bar code. The handlers share the form's current record, and a refusal ends in an abort that
 * stops the caller.
 */
#include "payables/instructions/SlipPages.h"

#include <algorithm>
#include <memory>

#include "frame/C_PesquisaGlobal.h"
#include "frame/U_DURNA.h"
#include "payables/instructions/InstructionForm.h"
#include "payables/instructions/SlipLines.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBCGrids.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

namespace {

constexpr const char* kBancoFornecedor = "Informe o banco do fornecedor/pagamento para continuar!";
constexpr const char* kAdvertencia = ".:: Advertência ::.";

// The layout of the record's type for one layout choice, with the last position any row reaches.
constexpr const char* kLeiaute =
    "SELECT /*PRG #6018 */ V.*, MAX(V.POSICAO + V.TAMANHO - 1) OVER () POSICAO_MAXIMA\n"
    "  FROM DURNA_FIN.V_CONFIG_BOLETO V\n"
    " WHERE V.ID_TIPO_CODBAR = :ID_TIPO_CODBAR\n"
    "   AND V.TIPO = :TIPO\n"
    " ORDER BY V.ORDEM";
// The minimum per description and field gives repeated rows the same ORDEM, so DISTINCT can merge
// them: a field with rows at 2 and 5 appears once, at 2. ORDER BY 3 sorts by that minimum. The NVL
// lets type 0 match rows stored without a type.
constexpr const char* kCamposLeiaute =
    "SELECT /*PRG #6018 */ DISTINCT V.DESCRICAO, V.NOME_CAMPO, MIN(V.ORDEM) OVER (PARTITION BY V.DESCRICAO,"
    " V.NOME_CAMPO) ORDEM\n"
    "  FROM DURNA_FIN.V_CONFIG_BOLETO V\n"
    " WHERE NVL(V.ID_TIPO_CODBAR, 0) = :ID_TIPO_CODBAR\n"
    "   AND V.TIPO = :TIPO\n"
    " ORDER BY 3";
constexpr const char* kTipoPadrao = "SELECT /*PRG #6018 */ ID_TIPO_CODBAR\n"
                                    "  FROM DURNA_FIN.TIPO_CODBAR\n"
                                    " WHERE CODIGO_BANCO = :CODIGO_BANCO\n"
                                    "   AND CODIGO_BARRA_PADRAO = 1";
// The type's id stands second, in step with ResultField = 2 in PesquisaTipo; change the two
// together.
constexpr const char* kPesquisaTipo =
    "SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\"\n"
    "  FROM DURNA_FIN.tipo_codbar\n"
    " WHERE Codigo_Banco = :Codigo_Banco\n"
    "   AND UPPER(descricao) LIKE :wordsearch";

// Both the cut and the grid ask this about a field, so a value is treated as floating point the
// same way when written and when shown.
bool Flutuante(const db::TField* f) {
    const db::TFieldType t = f->DataType();
    return t == db::ftFloat || t == db::ftCurrency || t == db::ftBCD || t == db::ftFMTBcd;
}

} // namespace

// Built on the first call and kept for the program's life. The handlers hold references to the
// rows and Pagina hands out pointers to them, so the vector must not change once built. The
// initialisers name their members, which must follow the order in which SlipPage declares them.
const std::vector<SlipPage>& PaginasBoleto() {
    static const std::vector<SlipPage> paginas = [] {
        // Payment modes are compared as text with MODALIDADE_PAGAMENTO, so they are written
        // exactly as the record holds them, leading zeros included, as "081" further down.
        const std::vector<std::string> dupla = {"30", "31"};
        std::vector<SlipPage> v;
        auto add = [&v](SlipPage p) { v.push_back(std::move(p)); };
        add({.Banco = 1,
             .SubPagina = "TabDupBancariaBB",
             .Codigo = "edtCodBarBB",
             .Leiaute = "rgTipoLayoutBB",
             .Tipo = "dbtTipoCodBarBB",
             .Pesquisa = "psqTipoCodBarBB",
             .RotuloTipo = "lblTipoCodBarBB",
             .Limpa = "btnApagaCodBarBB",
             .RotuloCodigo = "lblCodBarBB",
             .ValorGrade = "dbeCampoBoletoBB",
             .Validadas = dupla,
             .BancoDoTipo = "dbtCodBancoFornBB",
             .ExigeBancoNaPesquisa = true});
        // CodigoNaSaida makes the exit itself store the bar code, after the code has passed its
        // check; CodigoExit reads it.
        add({.Banco = 33,
             .SubPagina = "TabDupBancariaSantander",
             .Codigo = "edtCodBarSantander",
             .Leiaute = "rgTipoLayoutSantander",
             .Tipo = "dbtTipoCodBarSantander",
             .Pesquisa = "psqTipoCodBarSantander",
             .RotuloTipo = "lblTipoCodBarSantander",
             .Limpa = "SpeedButton23",
             .RotuloCodigo = "lblCodBarSantander",
             .ValorGrade = "dbeCampoBoletoSantander",
             .Validadas = {"11", "30", "31"},
             .BancoDoTipo = "dbtCodBancoFornSantander",
             .CodigoNaSaida = true});
        // BancoAntesDoCodigo names the edit that receives the focus when a code is typed before
        // the supplier's bank; pages that leave it empty skip that check.
        add({.Banco = 41,
             .SubPagina = "tabBanrisulTT",
             .Codigo = "edtBanrisulCodBarraTT",
             .Leiaute = "rgpBanrisulTipoLayout",
             .Tipo = "edtBanrisulTipoCodBarraTT",
             .Pesquisa = "btnBanrisulTipoCodigoBarra",
             .RotuloTipo = "LblTipoCodigoBarraBanrisul",
             .Limpa = "btnBanrisulCodBarraLimpa",
             .RotuloCodigo = "lblBanrisulCodBarras",
             .ValorGrade = "dbeCampoBoletoBanrisul",
             .Validadas = dupla,
             .BancoAntesDoCodigo = "edtBanrisulBancoFornecedorTT",
             .BancoDoTipo = "edtBanrisulBancoFornecedorTT",
             .ErroDoTipoSobe = true,
             .F3 = SlipF3::HabilitadoVisivel});
        // Bank 237 has two rows, told apart by Cnab240: this one serves the layouts other than
        // CNAB 240, the next one CNAB 240 itself. Both are wired, but Pagina chooses just one for
        // the current record.
        add({.Banco = 237,
             .Cnab240 = 0,
             .SubPagina = "TabSheet_terceiro",
             .Codigo = "ed_Codigo_Barra",
             .Leiaute = "rg_Linha_Barra",
             .Tipo = "dbtTipoCodBar",
             .Pesquisa = "psqTipoCodBar",
             .RotuloTipo = "lblTipoCodBar",
             .Limpa = "SpeedButton1",
             .RotuloCodigo = "lb_Linha_Barra",
             .ValorGrade = "dbeCampoBoletoBrd",
             .Validadas = {"31"},
             .BancoDoTipo = "edBanco"});
        add({.Banco = 237,
             .Cnab240 = 1,
             .SubPagina = "TabDupBancariaBradesco",
             .Codigo = "edtCodBarBradesco",
             .Leiaute = "rgTipoLayoutBradesco",
             .Tipo = "dbtTipoCodBarBradesco",
             .Pesquisa = "psqTipoCodBarbradesco",
             .RotuloTipo = "lblTipoCodBarBradesco",
             .Limpa = "SpeedButton26",
             .RotuloCodigo = "Label230",
             .ValorGrade = "dbeCampoBoletoBradesco",
             .Validadas = {"19", "30", "31"},
             .BancoDoTipo = "dbtCodBancoFornBradesco"});
        // GuardaCodigo makes CodigoEnter store the typed code itself, as line and bar code,
        // besides the fields cut from it.
        add({.Banco = 341,
             .SubPagina = "TabDupBancariaItau",
             .Codigo = "edtCodBarItau",
             .Leiaute = "rgTipoLayoutItau",
             .Tipo = "dbtTipoCodBarItau",
             .Pesquisa = "psqTipoCodBarItau",
             .RotuloTipo = "lblTipoCodBarItau",
             .Limpa = "SpeedButton22",
             .RotuloCodigo = "lblCodBarItau",
             .ValorGrade = "dbeCampoBoletoItau",
             .Validadas = {"13", "19", "28", "30", "31"},
             .BancoDoTipo = "dbtCodBancoFornItau",
             .GuardaCodigo = true});
        add({.Banco = 356,
             .SubPagina = "TabDupBancariaReal",
             .Codigo = "edtCodBarReal",
             .Leiaute = "rgTipoLayoutReal",
             .Tipo = "dbtTipoCodBarReal",
             .Pesquisa = "psqTipoCodBarReal",
             .RotuloTipo = "lblTipoCodBarReal",
             .Limpa = "SpeedButton16",
             .RotuloCodigo = "lblCodBarReal",
             .ValorGrade = "dbeCampoBoletoReal",
             .Validadas = dupla,
             .BancoDoTipo = "dbtCodBancoFornReal"});
        add({.Banco = 399,
             .SubPagina = "TabSheet2",
             .Codigo = "edtCodBarHSBC",
             .Leiaute = "rgTipoLayoutHSBC",
             .Tipo = "dbtTipoCodBarHSBC",
             .Pesquisa = "psqTipoCodBarHSBC",
             .RotuloTipo = "lblTipoCodBarHSBC",
             .Limpa = "SpeedButton12",
             .RotuloCodigo = "Label20",
             .ValorGrade = "dbeCampoBoletoHSBC",
             .Validadas = {"31"},
             .BancoDoTipo = "DBEdit13"});
        add({.Banco = 409,
             .SubPagina = "TabDupBancariaUnb",
             .Codigo = "edtCodBarUnb",
             .Leiaute = "rgTipoLayoutUnb",
             .Tipo = "dbtTipoCodBarUnb",
             .Pesquisa = "psqTipoCodBarUnb",
             .RotuloTipo = "lblTipoCodBarUnb",
             .Limpa = "SpeedButton18",
             .RotuloCodigo = "lblCodBarUnb",
             .ValorGrade = "dbeCampoBoletoUnb",
             .Validadas = dupla,
             .BancoDoTipo = "dbtCodBancoFornUnb"});
        add({.Banco = 422,
             .SubPagina = "tabSafraTitulo",
             .Codigo = "edtSafraCodBarraTT",
             .Leiaute = "rgpSafraTipoLayout",
             .Tipo = "edtSafraTipoCodBarraTT",
             .Pesquisa = "btnSafraTipoCodigoBarra",
             .RotuloTipo = "LblTipoCodigoBarraSafra",
             .Limpa = "btnSafraCodBarraLimpa",
             .RotuloCodigo = "lblSafraCodBarras",
             .ValorGrade = "dbeCampoBoletoSafra",
             .Validadas = {"CAB", "COB"},
             .BancoAntesDoCodigo = "edtSafraBancoFornecedorTT",
             .BancoDoTipo = "edtSafraBancoFornecedorTT",
             .ErroDoTipoSobe = true,
             .F3 = SlipF3::HabilitadoVisivel,
             .GuardaCodigo = true});
        add({.Banco = 637,
             .SubPagina = "tabSofisaTT",
             .Codigo = "edtSofisaCodBarraTT",
             .Leiaute = "rgpSofisaTipoLayout",
             .Tipo = "edtSofisaTipoCodBarraTT",
             .Pesquisa = "btnSofisaTipoCodigoBarra",
             .RotuloTipo = "LblTipoCodigoBarraSofisa",
             .Limpa = "btnSofisaCodBarraLimpa",
             .RotuloCodigo = "lblSofisaCodBarras",
             .ValorGrade = "dbeCampoBoletoSofisa",
             .Validadas = dupla,
             .BancoAntesDoCodigo = "edtSofisaBancoFornecedorTT",
             .BancoDoTipo = "edtSofisaBancoFornecedorTT",
             .ErroDoTipoSobe = true,
             .F3 = SlipF3::HabilitadoVisivel});
        // Apara has CodigoEnter trim the text before its blank test, so a code of spaces alone is
        // not cut.
        add({.Banco = 745,
             .SubPagina = "TabDupBancariaCtb",
             .Codigo = "edtCodBarCtb",
             .Leiaute = "rgTipoLayoutCtb",
             .Tipo = "dbtTipoCodBarCtb",
             .Pesquisa = "psqTipoCodBarCtb",
             .RotuloTipo = "lblTipoCodBarCtb",
             .Limpa = "SpeedButton20",
             .RotuloCodigo = "lblCodBarCtb",
             .ValorGrade = "dbeCampoBoletouCtb",
             .Validadas = {"081"},
             .BancoDoTipo = "dbtCodBancoFornCtb",
             .Apara = true});
        // TipoExit also tests for this bank's number, so part of the page's behaviour is outside
        // this row.
        add({.Banco = 748,
             .SubPagina = "TbSDupBancariaSicredi",
             .Codigo = "Edt_CodBarraSicredi",
             .Leiaute = "RdGTipoLayoutSicredi",
             .Tipo = "DBEd_TipoCodBarSicredi",
             .Pesquisa = "SpB_TipoCodigoBarraSicredi",
             .RotuloTipo = "LblTipoCodigoBarraSicredi",
             .Limpa = "SpB_CodigoBarraSicredi",
             .RotuloCodigo = "Lbl_CodigoBarraSicredi",
             .ValorGrade = "DBEdit210",
             .Validadas = dupla,
             .BancoAntesDoCodigo = "DBEdt_CodBancoFornSicredi",
             .BancoDoTipo = "DBEdt_CodBancoFornSicredi",
             .ErroDoTipoSobe = true,
             .F3 = SlipF3::HabilitadoVisivel});
        // With SlipF3::Nenhum the type edit gets no key handler, and the search opens from its
        // button alone.
        add({.Banco = 756,
             .SubPagina = "TbSDupBancariaSicoob",
             .Codigo = "EdtCodBarraSicoob",
             .Leiaute = "RdGTipoLayoutSicoob",
             .Tipo = "DBEdTipoCodBarSicoob",
             .Pesquisa = "SpBTipoCodigoBarraSicoob",
             .RotuloTipo = "LblTipoCodigoBarraSicoob",
             .Limpa = "SpBCodigoBarraSicoob",
             .RotuloCodigo = "Label296",
             .ValorGrade = "DBEdit184",
             .Validadas = dupla,
             .BancoAntesDoCodigo = "DBEdtCodBancoFornSicoob",
             .BancoDoTipo = "DBEdtCodBancoFornSicoob",
             .ErroDoTipoSobe = true,
             .F3 = SlipF3::Nenhum});
        return v;
    }();
    return paginas;
}

const std::vector<ContribPage>& PaginasContasTributos() {
    static const std::vector<ContribPage> paginas = [] {
        // The first block takes its own prefix because on some forms its control name is spelt
        // differently: for Banrisul this gives EdtLinDig1Banrisul… and then edtLinDig2Banrisul… to
        // edtLinDig4Banrisul….
        auto blocos = [](const std::string& primeiro, const std::string& outros, const std::string& fim) {
            std::vector<std::string> b{primeiro + "1" + fim};
            for (int i = 2; i <= 4; ++i)
                b.push_back(outros + std::to_string(i) + fim);
            return b;
        };
        // The arguments follow the order of the assignments below. Most are strings, so two names
        // swapped in a row would still compile; the last two flags are ValorDocumento and
        // FocoNoCodigo.
        auto pagina = [&](int banco, const char* leiaute, const char* codigo, std::vector<std::string> b,
                          const char* vencimento, const char* valor, const char* limpaCodigo,
                          const char* limpaBlocos, bool valorDocumento, bool focoNoCodigo) {
            ContribPage p;
            p.Banco = banco;
            p.Leiaute = leiaute;
            p.Codigo = codigo;
            // Copies the four names that blocos builds; Blocos must have room for as many.
            std::copy(b.begin(), b.end(), p.Blocos);
            p.Vencimento = vencimento;
            p.Valor = valor;
            p.LimpaCodigo = limpaCodigo;
            p.LimpaBlocos = limpaBlocos;
            p.ValorDocumento = valorDocumento;
            p.FocoNoCodigo = focoNoCodigo;
            return p;
        };
        const std::string fim = "CtaTriComCodigoBarra";
        return std::vector<ContribPage>{
            pagina(33, "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                   "edtCodBarraSantanderCtaTriComCodigoBarra",
                   blocos("edtLinDig", "edtLinDig", "Santander" + fim),
                   "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra",
                   "SpeedButton24", "SpeedButton28", true, false),
            pagina(41, "RdGTipoLayoutTributosBanrisul", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
                   blocos("EdtLinDig", "edtLinDig", "Banrisul" + fim),
                   "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra",
                   "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel", false, true),
            pagina(237, "rgTipoLayoutBradescoCtaTriComCodigoBarra", "edtCodBarraBradescoCtaTriComCodigoBarra",
                   blocos("edtLinDig", "edtLinDig", "Bradesco" + fim),
                   "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra", "SpeedButton27",
                   "SpeedButton13", false, false),
            pagina(637, "RdGTipoLayoutTributosSofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra",
                   blocos("EdtLinDig", "EdtLinDig", "Sofisa" + fim),
                   "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra",
                   "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel", false,
                   true),
            pagina(748, "RdGTipoLayoutTributosSicredi", "EdtCodBarraSicrediCtaTriComCodigoBarra",
                   blocos("EdtLinDig", "EdtLinDig", "Sicredi" + fim),
                   "EdtDataVencimentoSicrediCtaTriComCodigoBarra", "edtValorSicrediCtaTriComCodigoBarra",
                   "Spb_CodBarraSicrediCtaTriComCodigoBarra", "Spb_SicrediCodBrrasLimpaLinhaDigitavel", false,
                   false),
            pagina(756, "RdGTipoLayoutTributosSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
                   blocos("EdtLinDig", "EdtLinDig", "Sicoob" + fim),
                   "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra",
                   "SpeedButton30", "SpeedButton32", false, false),
        };
    }();
    return paginas;
}

// The form's controls must exist by now, as the wiring looks them up by name and uses them at
// once. The handlers keep this object's address, so it has to live as long as they can fire.
SlipPages::SlipPages(IInstructionForm& form) : form_(form) {
    for (const SlipPage& p : PaginasBoleto())
        Liga(p);
    for (const ContribPage& p : PaginasContasTributos())
        Liga(p);
    form_.SlipGrid().BeforeScroll = [this](db::TDataSet* d) { Q_GridBeforeScroll(d); };
    form_.SlipGrid().AfterScroll = [this](db::TDataSet* d) { Q_GridAfterScroll(d); };
}

// Saves the row about to be left, while the grid still stands on it.
void SlipPages::Q_GridBeforeScroll(db::TDataSet*) {
    SetaValorCampoBoleto(false);
}

void SlipPages::Q_GridAfterScroll(db::TDataSet*) {
    SetaValorCampoBoleto(false);
}

// Gives null for an empty name or for a control of another class. Much of the wiring uses the
// result without a test, so a table name must match a control of the class asked for; optional
// names are tested by their callers.
template <class T> T* SlipPages::Controle(const std::string& nome) const {
    return nome.empty() ? nullptr : dynamic_cast<T*>(form_.Find(nome));
}

// Writes that may happen outside an edit are guarded by this, since a dataset accepts field values
// only in edit or insert state.
bool SlipPages::Editando() const {
    const db::TSQLDataSet* t = form_.Record();
    return t && t->Active() && (t->State() == db::dsEdit || t->State() == db::dsInsert);
}

// Trimmed, so a field holding only spaces counts as empty in the checks. The record must exist;
// this does not test it.
std::string SlipPages::Campo(const std::string& nome) const {
    return rtl::Trim(form_.Record()->FieldByName(nome)->AsString());
}

rtl::TDateTime SlipPages::DataEmissao() const {
    // Without a title row, or with a null date, the result is 0.
    return form_.TitleRow() ? form_.TitleRow()->FieldByName("DATA_EMISSAO")->Value().AsFloat(0) : 0;
}

// Finds the page by the bank of the payment mode, not by the supplier's bank. Null means that no
// record is open or that the bank has no slip page.
const SlipPage* SlipPages::Pagina() const {
    if (!form_.Record() || !form_.Record()->Active())
        return nullptr;
    // A null bank becomes -1, which matches no row.
    const auto banco = form_.Record()->FieldByName("CODIGO_BANCO_MODALIDADE")->Value().AsInteger(-1);
    const int cnab240 = form_.Layout() == "CNAB 240" ? 1 : 0;
    // A row with a negative Cnab240 serves any layout. For bank 237, "CNAB 240" gives 1 and leads
    // to TabDupBancariaBradesco; other layouts give 0 and lead to TabSheet_terceiro.
    for (const SlipPage& p : PaginasBoleto())
        if (p.Banco == banco && (p.Cnab240 < 0 || p.Cnab240 == cnab240))
            return &p;
    return nullptr;
}

// Here the bank alone decides, as the contributions table has one row per bank.
const ContribPage* SlipPages::PaginaContas() const {
    if (!form_.Record() || !form_.Record()->Active())
        return nullptr;
    const auto banco = form_.Record()->FieldByName("CODIGO_BANCO_MODALIDADE")->Value().AsInteger(-1);
    for (const ContribPage& p : PaginasContasTributos())
        if (p.Banco == banco)
            return &p;
    return nullptr;
}

// Does not return: the abort ends the caller too, so the code after a call may rely on the bank
// being filled.
void SlipPages::AvisoBanco(const std::string& edit) {
    Application->MessageBox(kBancoFornecedor, kAdvertencia, MB_ICONWARNING);
    if (auto* e = Controle<TWinControl>(edit); e && e->CanFocus())
        e->SetFocus();
    rtl::Abort();
}

// ---- wiring

void SlipPages::Liga(const SlipPage& p) {
    auto* codigo = Controle<TCustomEdit>(p.Codigo);
    codigo->OnExit = [this, &p](rtl::TObject*) { CodigoExit(p); };
    // Enter cuts the code at once, without waiting for the user to leave the edit.
    codigo->OnKeyDown = [this, &p](rtl::TObject*, WORD& key, TShiftState) {
        if (key == VK_RETURN)
            CodigoEnter(p);
    };
    auto* tipo = Controle<TWinControl>(p.Tipo);
    tipo->OnExit = [this, &p](rtl::TObject*) { TipoExit(p); };
    auto* pesquisa = Controle<TControl>(p.Pesquisa);
    if (p.F3 != SlipF3::Nenhum)
        tipo->OnKeyDown = [&p, tipo, pesquisa](rtl::TObject*, WORD& key, TShiftState) {
            if (key != VK_F3)
                return;
            // The page of bank 1 looks at the type edit, the others at the search button.
            // HabilitadoVisivel also demands a visible button, so F3 cannot start a search whose
            // button is hidden.
            const bool habilitado = p.Banco == 1 ? tipo->Enabled() : pesquisa->Enabled();
            if (habilitado && (p.F3 != SlipF3::HabilitadoVisivel || pesquisa->Visible))
                pesquisa->Click();
        };
    pesquisa->OnClick = [this, &p](rtl::TObject*) { PesquisaTipo(p); };
    Controle<TCustomRadioGroup>(p.Leiaute)->OnClick = [this, &p](rtl::TObject*) { LeiauteClick(p); };
    // Each clear button empties its code edit; the record keeps what was cut.
    Controle<TControl>(p.Limpa)->OnClick = [codigo](rtl::TObject*) {
        codigo->Text = "";
        if (codigo->CanFocus())
            codigo->SetFocus();
    };
    // Leaving the value edit saves the current grid row, as no scroll happens when the user goes
    // straight to another control.
    Controle<TWinControl>(p.ValorGrade)->OnExit = [this](rtl::TObject*) { SetaValorCampoBoleto(false); };
}

void SlipPages::Liga(const ContribPage& p) {
    Controle<TWinControl>(p.Codigo)->OnExit = [this, &p](rtl::TObject*) { CodigoContasExit(p); };
    for (const std::string& b : p.Blocos) {
        auto* bloco = Controle<TCustomEdit>(b);
        bloco->OnExit = [this, &p, bloco](rtl::TObject*) { BlocoExit(p, *bloco); };
    }
    Controle<TCustomRadioGroup>(p.Leiaute)->OnClick = [this, &p](rtl::TObject*) {
        // Both pointers come from the same static table, so comparing addresses is enough. A click
        // on the group of a page that is not the record's leaves the edits alone. Index 0 opens
        // the bar code, any other the typed blocks.
        if (PaginaContas() == &p)
            AjustaCamposContasTributos(Controle<TCustomRadioGroup>(p.Leiaute)->ItemIndex() == 0 ? "B" : "L");
    };
    Controle<TControl>(p.LimpaCodigo)->OnClick = [this, &p](rtl::TObject*) {
        auto* codigo = Controle<TCustomEdit>(p.Codigo);
        codigo->Text = "";
        if (codigo->CanFocus())
            codigo->SetFocus();
        // The edit is emptied in any state, but the record's field only during an edit.
        if (Editando())
            form_.Record()->FieldByName("CODIGO_BARRA_BOLETO")->SetValue(rtl::Null);
    };
    Controle<TControl>(p.LimpaBlocos)->OnClick = [this, &p](rtl::TObject*) {
        for (const std::string& b : p.Blocos)
            Controle<TCustomEdit>(b)->Text = "";
        // Only the joined line is set to null here; the block fields are reached through their
        // edits.
        if (Editando())
            form_.Record()->FieldByName("LINHA_DIGITAVEL_BOLETO")->SetValue(rtl::Null);
    };
}

// ---- the slip sub-pages

void SlipPages::SetarCodBarraBoleto() {
    // Cuts the typed code into the record's fields: it finds the page, loads the layout of the
    // record's type, has CortaCodigoBoleto work out the values and writes them last. A refused cut
    // therefore leaves the record as it was.
    const SlipPage* p = Pagina();
    if (!p)
        return;
    const std::string codigo = Controle<TCustomEdit>(p->Codigo)->Text();
    // A lone "!" counts as no code, here and in CodigoEnter.
    if (codigo.empty() || codigo == "!")
        return;
    // The grid follows the record whatever the cut did.
    struct Recarrega {
        // The destructor runs on every way out from here on: the normal end, the return for an
        // empty layout and the abort. It must swallow errors, because an exception leaving a
        // destructor ends the program.
        SlipPages& s;
        ~Recarrega() {
            try {
                s.CarregaCamposBoleto();
            } catch (...) {
                // The cut's own error is the one to report.
            }
        }
    } recarrega{*this};
    auto q = NewQuery({kLeiaute});
    q->ParamByName("ID_TIPO_CODBAR")
        .SetValue(form_.Record()->FieldByName("ID_TIPO_CODBAR")->Value().AsFloat(0));
    // The index of the layout group is the TIPO stored with the layout, so the order of the
    // group's items must match the stored values.
    q->ParamByName("TIPO").SetValue(Controle<TCustomRadioGroup>(p->Leiaute)->ItemIndex());
    q->Open();
    if (q->IsEmpty())
        return;
    std::vector<TCampoLayoutBoleto> leiaute;
    for (q->First(); !q->Eof(); q->Next()) {
        TCampoLayoutBoleto c;
        // Upper case and trimmed, so that the name compares equally in the protected-field check
        // and in the record.
        c.NomeCampo = rtl::UpperCase(rtl::Trim(q->FieldByName("NOME_CAMPO")->AsString()));
        c.Posicao = static_cast<int>(q->FieldByName("POSICAO")->Value().AsInteger(0));
        c.Tamanho = static_cast<int>(q->FieldByName("TAMANHO")->Value().AsInteger(0));
        // Only a named, unprotected field is looked up in the record. The other rows still join
        // the layout handed to the cut.
        if (!c.NomeCampo.empty() && !CampoProtegidoBoleto(c.NomeCampo))
            c.PontoFlutuante = Flutuante(form_.Record()->FieldByName(c.NomeCampo));
        leiaute.push_back(c);
    }
    const TCorteBoleto corte = CortaCodigoBoleto(codigo, leiaute);
    if (!corte.Mensagem.empty()) {
        MessageDlg(corte.Mensagem, mtError, {mbOK});
        rtl::Abort();
    }
    // Clearing comes before writing: a field present in both lists would otherwise lose its new
    // value.
    for (const std::string& c : corte.Limpar)
        form_.Record()->FieldByName(c)->SetValue(rtl::Null);
    for (const auto& [c, valor] : corte.Valores)
        form_.Record()->FieldByName(c)->SetValue(valor);
}

// Rebuilds the grid as one SELECT per layout field, joined by UNION ALL. The values come from the
// record, so it must run after the record has changed.
void SlipPages::CarregaCamposBoleto() {
    const SlipPage* p = Pagina();
    // Without a type the grid is left as it stands, open or closed.
    if (!p || Campo("ID_TIPO_CODBAR").empty())
        return;
    auto q = NewQuery({kCamposLeiaute});
    q->ParamByName("ID_TIPO_CODBAR")
        .SetValue(form_.Record()->FieldByName("ID_TIPO_CODBAR")->Value().AsFloat(0));
    q->ParamByName("TIPO").SetValue(Controle<TCustomRadioGroup>(p->Leiaute)->ItemIndex());
    q->Open();
    db::TQuery* grid = &form_.SlipGrid();
    // Closed before the fields are known: if the layout yields none, the grid stays closed and
    // SetaValorCampoBoleto has nothing to write.
    grid->Close();
    std::vector<std::pair<std::string, std::string>> campos;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string nome = rtl::UpperCase(rtl::Trim(q->FieldByName("NOME_CAMPO")->AsString()));
        if (!nome.empty() && !CampoProtegidoBoleto(nome))
            campos.emplace_back(q->FieldByName("DESCRICAO")->AsString(), nome);
    }
    if (campos.empty())
        return;
    // One row per field, its values bound, never written into the statement.
    std::string sql;
    for (size_t i = 0; i < campos.size(); ++i) {
        const std::string n = std::to_string(i);
        std::string linha = form_.SlipFieldSql();
        for (const char* coluna : {"DESCRICAO_CAMPO", "VALOR_CAMPO", "NOME_CAMPO"})
            linha = rtl::StringReplace(linha, rtl::QuotedStr(std::string("/*") + coluna + "*/"),
                                       std::string("CAST(:") + coluna + n + " AS VARCHAR2(4000))", {});
        sql += (i ? " UNION ALL " : "") + linha;
    }
    grid->SQL().SetText(sql);
    for (size_t i = 0; i < campos.size(); ++i) {
        const std::string n = std::to_string(i);
        // The number in the parameter name ties these values to the SELECT built for the same
        // index above; both loops must walk campos in the same order.
        const db::TField* f = form_.Record()->FieldByName(campos[i].second);
        grid->ParamByName("DESCRICAO_CAMPO" + n).SetValue(campos[i].first);
        grid->ParamByName("VALOR_CAMPO" + n).SetValue(TextoCampoBoleto(f->Value(), Flutuante(f)));
        grid->ParamByName("NOME_CAMPO" + n).SetValue(campos[i].second);
    }
    grid->Open();
}

// The way back from grid to record. With false it writes the current row, as the scroll and exit
// handlers need; with true it writes all rows. Outside an edit, or with a closed or empty grid, it
// does nothing.
void SlipPages::SetaValorCampoBoleto(bool todosCampos) {
    db::TQuery* grid = &form_.SlipGrid();
    if (!Editando() || !grid->Active() || grid->IsEmpty())
        return;
    auto grava = [this, grid] {
        const std::string nome = grid->FieldByName("NOME_CAMPO")->AsString();
        // The protected names are tested again at the point of writing, so this path holds to the
        // rule even if the grid was filled otherwise.
        if (!nome.empty() && !CampoProtegidoBoleto(nome))
            form_.Record()->FieldByName(nome)->SetAsString(grid->FieldByName("VALOR_CAMPO")->AsString());
    };
    if (!todosCampos) {
        grava();
        return;
    }
    // Walking the rows must not write each row again through the scroll events.
    auto antes = grid->BeforeScroll;
    auto depois = grid->AfterScroll;
    grid->BeforeScroll = nullptr;
    grid->AfterScroll = nullptr;
    // Puts the scroll handlers back even when a write throws; without them, later moves in the
    // grid would no longer save rows.
    struct Volta {
        db::TQuery* g;
        decltype(antes)& a;
        decltype(depois)& d;
        ~Volta() {
            g->BeforeScroll = a;
            g->AfterScroll = d;
        }
    } volta{grid, antes, depois};
    // A value still being edited in the grid is posted first, so the walk reads it. Afterwards the
    // grid stands at its end, not on the row where it was.
    if (grid->State() == db::dsEdit)
        grid->Post();
    for (grid->First(); !grid->Eof(); grid->Next())
        grava();
}

double SlipPages::TipoCodBarPadrao(double banco) {
    auto q = NewQuery({kTipoPadrao});
    q->ParamByName("CODIGO_BANCO").SetValue(banco);
    q->Open();
    // 0 stands for a bank without a default type, and also for a null id.
    return q->IsEmpty() ? 0 : q->FieldByName("ID_TIPO_CODBAR")->Value().AsFloat(0);
}

// The order is fixed: first the bank, then the code's digits, then storing and cutting. Each
// refusal aborts, so no later step sees an unchecked code of a validated mode.
void SlipPages::CodigoExit(const SlipPage& p) {
    auto* codigo = Controle<TCustomEdit>(p.Codigo);
    const std::string texto = codigo->Text();
    // An empty code passes, so the user can leave the edit before filling in the bank.
    if (!p.BancoAntesDoCodigo.empty() && Campo("CODIGO_BANCO_FORNECEDOR").empty() &&
        !rtl::Trim(texto).empty())
        AvisoBanco(p.BancoAntesDoCodigo);
    const int indice = Controle<TCustomRadioGroup>(p.Leiaute)->ItemIndex();
    const std::string modalidade = form_.Record()->FieldByName("MODALIDADE_PAGAMENTO")->AsString();
    // Only the payment modes listed for the page are checked; with an empty mode or one not listed
    // the code goes on unchecked.
    const bool validada = !modalidade.empty() &&
                          std::find(p.Validadas.begin(), p.Validadas.end(), modalidade) != p.Validadas.end();
    if (validada && !texto.empty()) {
        const std::string_view falha = ValidaCodigoBoleto(texto, indice);
        if (!falha.empty()) {
            MessageDlg(std::string(falha), mtError, {mbOK});
            if (codigo->CanFocus())
                codigo->SetFocus();
            rtl::Abort();
        }
        // Index 0 means the text is already a bar code; otherwise it is a typed line and is
        // converted first.
        if (p.CodigoNaSaida)
            form_.Record()
                ->FieldByName("CODIGO_BARRA_BOLETO")
                ->SetAsString(indice == 0 ? texto : LinhaDigitavelParaCodBarra(texto));
    }
    // A typed line is cut on leaving the edit; a bar code is cut when Enter is pressed.
    if (indice == 1)
        CodigoEnter(p);
}

// Cuts the code and, where the page asks for it, stores the code itself. SetarCodBarraBoleto reads
// the edit again, so the trimmed copy here serves the blank test. If the cut aborts, nothing below
// runs and the stored codes stay.
void SlipPages::CodigoEnter(const SlipPage& p) {
    std::string texto = Controle<TCustomEdit>(p.Codigo)->Text();
    if (p.Apara)
        texto = rtl::Trim(texto);
    if (texto.empty() || texto == "!")
        return;
    SetarCodBarraBoleto();
    if (!p.GuardaCodigo)
        return;
    db::TField* linha = form_.Record()->FieldByName("LINHA_DIGITAVEL_BOLETO");
    db::TField* barra = form_.Record()->FieldByName("CODIGO_BARRA_BOLETO");
    // Both fields are emptied first, so no old code stays beside a new one. 44 characters fill
    // only the bar code, 47 fill the line and the bar code made from it, and any other length
    // leaves both null.
    linha->SetValue(rtl::Null);
    barra->SetValue(rtl::Null);
    if (rtl::Length(texto) == 44) {
        barra->SetAsString(texto);
    } else if (rtl::Length(texto) == 47) {
        linha->SetAsString(texto);
        barra->SetAsString(LinhaDigitavelParaCodBarra(texto));
    }
}

// Shows the description of the chosen type and rebuilds the grid for it. PesquisaTipo also calls
// it, since choosing a type from the search is not an exit from the edit.
void SlipPages::TipoExit(const SlipPage& p) {
    auto* rotulo = Controle<TLabel>(p.RotuloTipo);
    if (p.Banco == 748) {
        // Sicredi asks for the bank only once a type is typed, and rebuilds the grid all the same.
        if (!Campo("ID_TIPO_CODBAR").empty()) {
            // Here the focus goes back to the type edit, whereas the other pages send it to the
            // bank edit.
            if (Campo("CODIGO_BANCO_FORNECEDOR").empty())
                AvisoBanco(p.Tipo);
            rotulo->Caption =
                BuscaValor(
                    "DURNA_FIN.Tipo_CodBar", "descricao", "Id_Tipo_CodBar", "Codigo_Banco = :banco",
                    form_.Record()->FieldByName("ID_TIPO_CODBAR")->Value(),
                    {{"banco", form_.Record()->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value().AsFloat(0)}})
                    .AsString();
        }
        CarregaCamposBoleto();
        return;
    }
    // Stands before the try, so that the catch below cannot swallow the abort.
    if (Campo("CODIGO_BANCO_FORNECEDOR").empty())
        AvisoBanco(p.BancoDoTipo);
    try {
        // The search is limited to the supplier's bank, and a null answer empties the label, so a
        // description left from an earlier type does not remain.
        const rtl::Variant descricao = BuscaValor(
            "DURNA_FIN.Tipo_CodBar", "descricao", "Id_Tipo_CodBar", "Codigo_Banco = :banco",
            form_.Record()->FieldByName("ID_TIPO_CODBAR")->Value(),
            {{"banco", form_.Record()->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value().AsFloat(0)}});
        rotulo->Caption = descricao.IsNull() ? std::string() : descricao.AsString();
    } catch (const rtl::Exception&) {
        // On pages with ErroDoTipoSobe the error goes up and the grid is not rebuilt; on the
        // others the label keeps its text and the grid still follows the type.
        if (p.ErroDoTipoSobe)
            throw;
    }
    CarregaCamposBoleto();
}

void SlipPages::PesquisaTipo(const SlipPage& p) {
    // Where the page demands it, a missing bank moves the focus there and ends without a message
    // or an abort. Elsewhere the search runs with bank 0.
    if (p.ExigeBancoNaPesquisa && Campo("CODIGO_BANCO_FORNECEDOR").empty()) {
        if (auto* b = Controle<TWinControl>(p.BancoDoTipo); b && b->CanFocus())
            b->SetFocus();
        return;
    }
    auto* tipo = Controle<TWinControl>(p.Tipo);
    if (tipo->CanFocus())
        tipo->SetFocus();
    // The search form is created on first use and then shared, so its query is closed and its
    // text, parameter and options are set anew for this search.
    if (!F_PesquisaGlobal)
        Application->CreateForm(F_PesquisaGlobal);
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL().SetText(kPesquisaTipo);
    F_PesquisaGlobal->Query->ParamByName("Codigo_Banco")
        .SetValue(form_.Record()->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value().AsFloat(0));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const rtl::Variant escolhido = F_PesquisaGlobal->Open();
    // Null means nothing was chosen. The record is put into edit only after this, so a cancelled
    // search does not open one.
    if (escolhido.IsNull())
        return;
    if (!Editando())
        form_.Record()->Edit();
    form_.Record()->FieldByName("ID_TIPO_CODBAR")->SetValue(escolhido);
    // The field is set from code, so the label and the grid are refreshed by calling the exit
    // directly.
    TipoExit(p);
}

void SlipPages::LeiauteClick(const SlipPage& p) {
    auto* grupo = Controle<TCustomRadioGroup>(p.Leiaute);
    // With no item chosen the index is -1, which must not reach Strings.
    if (auto* rotulo = Controle<TLabel>(p.RotuloCodigo); rotulo && grupo->ItemIndex() >= 0)
        rotulo->Caption = grupo->Items->Strings(grupo->ItemIndex());
    // The layout choice is the TIPO of the field query, so another choice can mean other fields.
    CarregaCamposBoleto();
}

// ---- the contributions sub-pages

std::string SlipPages::DecodificaCodBarFEBRABAN(const std::string& codigo, TCodBarFEBRABAN& resultado) {
    // The leading :: is needed: inside the class the bare name finds the member, which hides the
    // free function that takes the date.
    return ::DecodificaCodBarFEBRABAN(codigo, DataEmissao(), resultado);
}

bool SlipPages::VencimentoNoCodBarra(const std::string& codigo) {
    return ::VencimentoNoCodBarra(codigo, DataEmissao());
}

// "B" opens the bar code and locks the four blocks; any other letter does the opposite. This way
// one side is typed and the other follows from it.
void SlipPages::AjustaCamposContasTributos(const std::string& letra) {
    const ContribPage* p = PaginaContas();
    if (!p)
        return;
    const bool codigo = letra == "B";
    Controle<TCustomEdit>(p->Codigo)->ReadOnly = !codigo;
    for (const std::string& b : p->Blocos)
        Controle<TCustomEdit>(b)->ReadOnly = codigo;
    // The due date is locked when the stored code carries one; otherwise the user has to type it.
    // The amount below is locked in both cases, as it is taken from the code.
    Controle<TCustomEdit>(p->Vencimento)->ReadOnly =
        VencimentoNoCodBarra(form_.Record()->FieldByName("CODIGO_BARRA_BOLETO")->AsString());
    Controle<TCustomEdit>(p->Valor)->ReadOnly = true;
}

// Spreads a bar code over the record. It is decoded completely before the first write, so a
// refused code changes no field. BlocoExit ends here too, so both ways of typing fill the same
// fields.
void SlipPages::CodigoContasExit(const ContribPage& p) {
    const std::string codigo = Controle<TCustomEdit>(p.Codigo)->Text();
    if (codigo.empty())
        return;
    TCodBarFEBRABAN r;
    const std::string falha = DecodificaCodBarFEBRABAN(codigo, r);
    if (!falha.empty()) {
        MessageDlg(falha, mtError, {mbOK});
        rtl::Abort();
    }
    db::TSQLDataSet& t = *form_.Record();
    // A code without a due date gives 0 and leaves the date already in the record.
    if (r.DataVencimento > 0)
        t.FieldByName("DATA_VENCIMENTO_BOLETO")->SetValue(rtl::Variant::DateTime(r.DataVencimento));
    const std::string blocos[4] = {r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3,
                                   r.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i)
        t.FieldByName("LINHA_DIGITAVEL_BLOCO" + std::to_string(i + 1))->SetAsString(blocos[i]);
    // The blocks are stored one by one and also joined, in order and without separators.
    t.FieldByName("LINHA_DIGITAVEL_BOLETO")->SetAsString(blocos[0] + blocos[1] + blocos[2] + blocos[3]);
    t.FieldByName("VALOR")->SetValue(r.Valor);
    if (p.ValorDocumento)
        t.FieldByName("VALOR_DOCUMENTO")->SetValue(r.Valor);
    // Sets the lock from the code just decoded, so that it changes with the code and not only when
    // the layout is switched.
    Controle<TCustomEdit>(p.Vencimento)->ReadOnly = r.DataVencimento > 0;
}

// Checks the block being left and, once the four blocks give a bar code, stores that code. It acts
// only under layout index 1; with the bar code as the source the blocks are results.
void SlipPages::BlocoExit(const ContribPage& p, TCustomEdit& bloco) {
    if (Controle<TCustomRadioGroup>(p.Leiaute)->ItemIndex() != 1 || bloco.Text().empty())
        return;
    auto foca = [](TWinControl* c) {
        if (c && c->CanFocus())
            c->SetFocus();
    };
    auto* bloco1 = Controle<TCustomEdit>(p.Blocos[0]);
    // Block 1 goes along because a block is judged together with it, and one of the possible
    // failures points back to it.
    const TFalhaBloco falha = ValidaBlocoLinhaDigitavel(bloco.Text(), bloco1->Text());
    if (falha != TFalhaBloco::Nenhuma) {
        MessageDlg(MensagemFalhaBloco(falha), falha == TFalhaBloco::Digito ? mtError : mtWarning, {mbOK});
        // A wrong length returns to the block itself, as does any failure on pages without
        // FocoNoCodigo. On the others, Banrisul and Sofisa, a BlocoUm failure goes to the bar code
        // edit and the remaining ones to block 1.
        if (falha == TFalhaBloco::Tamanho || !p.FocoNoCodigo)
            foca(&bloco);
        else
            foca(falha == TFalhaBloco::BlocoUm ? static_cast<TWinControl*>(Controle<TCustomEdit>(p.Codigo))
                                               : bloco1);
        rtl::Abort();
    }
    std::string texto[4];
    for (int i = 0; i < 4; ++i)
        texto[i] = Controle<TCustomEdit>(p.Blocos[i])->Text();
    const std::string codigo = CodigoBarraDosBlocos(texto[0], texto[1], texto[2], texto[3]);
    // With no code to be had from the blocks, the exit ends quietly and the record keeps its bar
    // code.
    if (codigo.empty())
        return;
    // The joined code reaches the record only once its general digit holds.
    TCodBarFEBRABAN r;
    const std::string geral = DecodificaCodBarFEBRABAN(codigo, r);
    if (!geral.empty()) {
        MessageDlg(geral, mtError, {mbOK});
        rtl::Abort();
    }
    // CodigoContasExit takes the code from the edit and not as an argument, so the field is set
    // before the call. It then decodes the code again and fills in amount, due date and blocks.
    form_.Record()->FieldByName("CODIGO_BARRA_BOLETO")->SetAsString(codigo);
    CodigoContasExit(p);
}
