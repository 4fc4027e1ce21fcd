/*
 * Drives the item form of a livestock-species row. Opening the form, and leaving an edit that
 * affects the taxes, lead to verifica_situacao, which looks up the ICMS, IPI and PIS/COFINS
 * situations, enables or locks the matching edits and writes bases, rates and values from
 * VALOR_TOTAL. Other exit handlers fetch descriptions or check the CFOP against the note's states.
 * Two pairs of strings hold the ICMS and PIS/COFINS situations as shown and as typed, so their
 * handlers can tell a change; FormShow sets them and has to run first.
 */
#include "notes/items/U_NotasEntradaDetalheItemEspecie.h"

#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "frame/U_DURNA_Fiscal.h"
#include "notes/NotaEntradaContrato.h"
#include "notes/items/ItemEspecieSQL.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

TF_NotasEntradaDetalheItemEspecie* F_NotasEntradaDetalheItemEspecie = nullptr;

namespace {

// The first row of a one-parameter statement; an empty row when nothing is found.
std::vector<Variant> Linha(const char* sql, const char* parametro, const Variant& valor, size_t colunas) {
    // Values are copied out before the query is released. The result has colunas entries even when
    // no row is found, so callers index it without a size check and see a missing row as nulls.
    // The statement's column order is therefore part of the contract with each caller.
    auto q = NewQuery({sql});
    q->ParamByName(parametro).SetValue(valor);
    q->Open();
    std::vector<Variant> r(colunas);
    if (!q->IsEmpty())
        for (size_t i = 0; i < colunas; ++i)
            r[i] = q->Fields()[static_cast<int>(i)]->Value();
    return r;
}

} // namespace

// The form resource is read first because the lines after it dereference edits such as DBEdit18.
// The key handler is copied to DBEdit4 at the very end, once LigaPesquisas has wired the searches.
TF_NotasEntradaDetalheItemEspecie::TF_NotasEntradaDetalheItemEspecie(rtl::TComponent* AOwner,
                                                                     INotaEntrada& nota)
    : TF_ItemNotaComum(AOwner, nota, nota.FonteItens(TTipoItemNota::Especie)) {
    ReadFormResource(*this, TF_NotasEntradaDetalheItemEspecie_Components::kResourceName,
                     TF_NotasEntradaDetalheItemEspecie_Components::Fields());
    LigaItem();
    vcl::BindHandlers(
        *this, {
                   {&TF_NotasEntradaDetalheItemEspecie::OnShow, &TF_NotasEntradaDetalheItemEspecie::FormShow},
                   {"DBEdit1", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemEspecie::DBEdit1Exit},
                   {"DBEdit5", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemEspecie::DBEdit5Exit},
               });
    // DBEdit18Exit reads the CFOP field and ignores its sender, so leaving either edit runs the
    // same CFOP check.
    for (TDBEdit* e : {DBEdit18, DBEdit4})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItemEspecie::DBEdit18Exit, this);
    vcl::BindHandlers(
        *this, {
                   {"DBEdit20", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemEspecie::DBEdit20Exit},
                   {"DBEdit38", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemEspecie::DBEdit38Exit},
                   {"DBEdit49", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemEspecie::DBEdit49Exit},
                   {"DBEdit50", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemEspecie::DBEdit50Exit},
                   {"DBEdit51", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemEspecie::DBEdit51Exit},
               });
    for (TDBEdit* e : {DBEdit2, DBEdit3})
        e->OnExit = std::bind_front(&TF_NotasEntradaDetalheItemEspecie::ValorExit, this);
    // The re-checks of the rates: in edit when the value changed, the deferral in edit, the PIS/COFINS
    // fields whenever they changed.
    for (const auto& [edit, campo] : {std::pair{DBEdit6, "ALIQUOTA_ICMS"}, {DBEdit16, "REDUCAO_BASE_ICMS"}})
        edit->OnExit = [this, campo](rtl::TObject*) {
            // Reverifica overwrites bases and values, so it runs only for a real change made while
            // the row is in edit.
            if (IsEditing(Item()) && Mudou(campo))
                Reverifica();
        };
    Edt_IcmsDiferido->OnExit = [this](rtl::TObject*) {
        // There is no change test here: leaving the deferral during an edit recomputes even when
        // the percentage is the same.
        if (IsEditing(Item()))
            Reverifica();
    };
    for (const auto& [edit, campo] : {std::pair{DBEdit52, "BASE_CALCULO_PIS"},
                                      {DBEdit53, "ALIQUOTA_PERCENTUAL_PIS"},
                                      {DBEdit54, "ALIQUOTA_PERCENTUAL_COFINS"}})
        edit->OnExit = [this, campo](rtl::TObject*) {
            if (Mudou(campo))
                Reverifica();
        };

    // Wraps a fixed statement in a callable, the form the CFOP entry needs because its text is
    // built by SqlCFOP when called.
    auto sql = [](const char* texto) { return [texto] { return std::string(texto); }; };
    LigaPesquisas({
        {DBEdit1, SpeedButton2, sql(ItemEspecieSQL::PesquisaEspecie), 1, {"ID_ESPECIE_GADO"}},
        {DBEdit5, SpeedButton3, sql(ItemEspecieSQL::PesquisaUnidade), 1, {"CODIGO_UNIDADE_MEDIDA"}, true},
        {DBEdit18,
         b_cfop,
         [this] { return SqlCFOP(false); },
         2,
         {"CODIGO_NATUREZA_OPERACAO"},
         false,
         false,
         false,
         [this] {
             // Computed on each call, so the nature follows the note as it is then and not as it
             // was when the form was built.
             return TValoresNomeados{{"tipo_natureza", Variant(TipoNaturezaNota())}};
         }},
        {DBEdit20,
         b_STributaria,
         sql(ItemEspecieSQL::PesquisaSituacaoIcms),
         2,
         {"CODIGO_SITUACAO_TRIBUTARIA"}},
        {DBEdit38,
         b_pesquisa_st_ipi,
         sql(ItemEspecieSQL::PesquisaSituacaoIpi),
         2,
         {"SITUACAO_TRIBUTARIA_IPI"}},
        {DBEdit49,
         b_base_credito,
         sql(ItemEspecieSQL::PesquisaBaseCredito),
         1,
         {"CODIGO_BASE_CREDITO_PISCOFINS"}},
        {DBEdit50,
         b_tipo_credito,
         sql(ItemEspecieSQL::PesquisaTipoCredito),
         1,
         {"CODIGO_TIPO_CREDITO_PISCOFINS"}},
        {DBEdit51,
         b_sit_pis_cofins,
         sql(ItemEspecieSQL::PesquisaSituacaoPisCofins),
         1,
         {"SITUACAO_TRIBUTARIA_PIS"}},
    });
    // The NCM edit shares the CFOP edit's handlers, F3 included.
    DBEdit4->OnKeyDown = DBEdit18->OnKeyDown;
}

// Compares with the value from before the pending edit, not with the value on entering the
// control. A field changed once therefore still counts as changed the next time its edit is left,
// until the row is posted.
bool TF_NotasEntradaDetalheItemEspecie::Mudou(const char* campo) const {
    db::TField* f = Campo(campo);
    return !(f->OldValue() == f->Value());
}

// Passes pergunta as false and atualiza as true, so the ICMS base and value are replaced without a
// question, along with those of IPI and PIS/COFINS.
void TF_NotasEntradaDetalheItemEspecie::Reverifica() {
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString(),
                      Campo("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, true, true, true, true);
}

void TF_NotasEntradaDetalheItemEspecie::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    IniciaShow();
    // Runs FechaShow on every way out of the method, an exception included, so IniciaShow is
    // always paired.
    rtl::ScopeExit fecha([this] { FechaShow(0); });
    pcTrbutacao->ActivePage = tbsICMS;
    const bool autorizado = nota_.UsuarioAutorizadoAlterarNotas();
    // These edits are opened only to users allowed to alter notes.
    for (TDBEdit* e : {DBEdit2, DBEdit3})
        Editavel(e, autorizado);
    // Every opening recomputes the bases and values from the total.
    Reverifica();
    // Baseline for DBEdit20Exit and DBEdit51Exit. Without it, merely leaving either edit would
    // look like a change of situation and recompute the taxes.
    sit_trib_pis_cofins_new = sit_trib_pis_cofins_old = Campo("SITUACAO_TRIBUTARIA_PIS")->AsString();
    codigo_situacao_tributaria_new = codigo_situacao_tributaria_old =
        Campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
    // The species line is shown, not changed.
    HabilitaEdicaoControles(Panel1, false);
    MostraReforma();
    AjustaLiberados();
}

EntradaIBSCBS TF_NotasEntradaDetalheItemEspecie::EntradasIBSCBS() {
    // The species pass no current rates: the calculation takes the parametrised ones.
    EntradaIBSCBS e = EntradaDaLinha("valor_total", false);
    // Fixed for this form, where the described-item form reads the model from the note.
    e.modelo_documento = "55";
    // Also fixed: the note's own return flag is not consulted here.
    e.devolucao = "0";
    return e;
}

// Works in three independent blocks, ICMS, IPI and PIS/COFINS, each starting from VALOR_TOTAL.
// pergunta and atualiza steer the ICMS block alone; the last three flags say which IPI and
// PIS/COFINS figures may be rewritten. Enabling and locking of edits happens whatever the flags
// are.
void TF_NotasEntradaDetalheItemEspecie::verifica_situacao(
    const std::string& situacao_icms, const std::string& situacao_ipi, const std::string& situacao_pis_cofins,
    bool pergunta, bool atualiza, bool atualiza_base_ipi, bool atualiza_valor_ipi, bool atualiza_pis_cofins) {
    // By position: 0 is the tax type, 2 tells whether a base reduction is allowed, 3 is the
    // deferral setting. An unknown code reads as zeros and so takes the untaxed branch below.
    const auto icms = Linha(ItemEspecieSQL::SituacaoIcms, "codigo", Variant(situacao_icms), 4);
    // A code that is not found gives 0, which is handled like any type other than 1: not taxed.
    const double tipoIpi =
        Linha(ItemEspecieSQL::TipoSituacaoIpi, "codigo", Variant(situacao_ipi), 1)[0].AsFloat(0);
    const double tipoPis =
        Linha(ItemEspecieSQL::TipoSituacaoPisCofins, "codigo", Variant(situacao_pis_cofins), 1)[0].AsFloat(0);
    HabilitaDiferimento(situacao_icms, Edt_IcmsDiferido, static_cast<int>(icms[3].AsInteger(0)));
    const double total = Numero("VALOR_TOTAL");
    auto poe = [this](const char* c, double v) { Campo(c)->SetAsFloat(v); };
    if (icms[0].AsFloat(0) == 1) {
        // A reduction left over from another situation is cleared before calcula reads it, or it
        // would still shrink the base.
        const bool reducao = icms[2].AsFloat(0) != 0;
        Habilita(DBEdit16, reducao);
        if (!reducao)
            poe("REDUCAO_BASE_ICMS", 0);
        Habilita(DBEdit6, true);
        Habilita(DBEdit43, true);
        // The order matters, since each line reads what the one before wrote. With a total of
        // 1000, a reduction of 20, a rate of 12 and a deferral of 50, the base is 1000 - 200 =
        // 800, the value 96, and after deferral 48.
        auto calcula = [&] {
            poe("BASE_CALCULO_ICMS", total - Numero("REDUCAO_BASE_ICMS") * total / 100);
            poe("VALOR_ICMS_NFE", Numero("ALIQUOTA_ICMS") * Numero("BASE_CALCULO_ICMS") / 100);
            poe("VALOR_ICMS_NFE", Numero("VALOR_ICMS_NFE") * (1 - Numero("ICMS_DIFERIDO") / 100));
        };
        // An empty base is filled without asking. An existing one is replaced at once under
        // atualiza, or after a yes when pergunta is set; otherwise base and value stay as they
        // are.
        if (Numero("BASE_CALCULO_ICMS") == 0 || atualiza)
            calcula();
        else if (pergunta && MessageDlg(TextosItemNota::kReprocessa, mtConfirmation, mbYesNo) == mrYes)
            calcula();
    } else {
        // Untaxed ICMS loses its rate, reduction and value but keeps a base: the total is written
        // there when the base is empty or atualiza is set.
        Habilita(DBEdit6, false);
        Habilita(DBEdit16, false);
        poe("ALIQUOTA_ICMS", 0);
        poe("REDUCAO_BASE_ICMS", 0);
        if (Numero("BASE_CALCULO_ICMS") == 0 || atualiza)
            poe("BASE_CALCULO_ICMS", total);
        poe("VALOR_ICMS_NFE", 0);
    }
    if (tipoIpi == 1) {
        Habilita(DBEdit8, true);
        Habilita(DBEdit48, true);
        // The base goes first because the value is computed from it: 1000 at 5 percent gives 50.
        // With atualiza_base_ipi off, the value follows the base already in the row.
        if (atualiza_base_ipi)
            poe("BASE_CALCULO_IPI", total);
        if (atualiza_valor_ipi)
            poe("VALOR_IPI_NFE", Numero("ALIQUOTA_IPI_NFE") * Numero("BASE_CALCULO_IPI") / 100);
    } else {
        Habilita(DBEdit8, false);
        Habilita(DBEdit48, false);
        poe("ALIQUOTA_IPI_NFE", 0);
        // Written before the value is zeroed below, so the IPI still in the row enters the base: a
        // total of 1000 with 50 of IPI gives 1050.
        if (atualiza_base_ipi)
            poe("BASE_CALCULO_IPI", total + Numero("VALOR_IPI_NFE"));
        if (atualiza_valor_ipi)
            poe("VALOR_IPI_NFE", 0);
    }
    const bool pis = tipoPis == 1;
    for (TDBEdit* e : {DBEdit53, DBEdit54, DBEdit55, DBEdit56, DBEdit57})
        Habilita(e, pis);
    if (atualiza_pis_cofins) {
        // The base receives the total whether or not the situation is taxed; the type decides only
        // the rates, values and presumed credit.
        poe("BASE_CALCULO_PIS", total);
        if (pis) {
            // Both values are taken straight from the total: at 1000, rates of 1.65 and 7.6 give
            // 16.50 and 76.00.
            poe("VALOR_PIS_NFE", Numero("ALIQUOTA_PERCENTUAL_PIS") * total / 100);
            poe("VALOR_COFINS_NFE", Numero("ALIQUOTA_PERCENTUAL_COFINS") * total / 100);
        } else {
            for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
                                  "CRED_PRESUMIDO_PISCOFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"})
                poe(c, 0);
        }
    }
}

// An empty species returns early and leaves the description untouched.
void TF_NotasEntradaDetalheItemEspecie::DBEdit1Exit(rtl::TObject*) {
    if (Campo("ID_ESPECIE_GADO")->IsNull())
        return;
    Campo("DESCRICAO")
        ->SetValue(BuscaValor("DURNA_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", "",
                              Campo("ID_ESPECIE_GADO")->Value()));
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit5Exit(rtl::TObject*) {
    if (Campo("CODIGO_UNIDADE_MEDIDA")->IsNull())
        return;
    Campo("DESC_UNIDADE_MEDIDA")
        ->SetValue(BuscaValor("DURNA_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "",
                              Campo("CODIGO_UNIDADE_MEDIDA")->Value()));
}

// Clears the description together with an empty code. Otherwise the CFOP's type is checked against
// the note's states, and its description is written only once the check has passed.
void TF_NotasEntradaDetalheItemEspecie::DBEdit18Exit(rtl::TObject*) {
    if (Campo("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
        Campo("CODIGO_NATUREZA_OPERACAO")->Clear();
        Campo("DESCRICAO_NATUREZA_OPERACAO")->Clear();
        return;
    }
    const auto cfop =
        Linha(ItemEspecieSQL::NaturezaOperacao, "codigo", Campo("CODIGO_NATUREZA_OPERACAO")->Value(), 2);
    // An unknown CFOP, or one without a type, reaches the check as an empty type.
    const std::string tipo = cfop[1].IsNull() ? "" : cfop[1].AsString();
    // Abort raises a silent exception, which ends the exit before the refused CFOP's description
    // is stored.
    if (!VerificaEstadosCFOP(tipo, DBEdit18, TextosItemNota::kEspecieDentro, TextosItemNota::kEspecieExterior,
                             TextosItemNota::kEspecieFora))
        rtl::Abort();
    Campo("DESCRICAO_NATUREZA_OPERACAO")->SetValue(cfop[0]);
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit20Exit(rtl::TObject*) {
    codigo_situacao_tributaria_new = rtl::Trim(Campo("codigo_situacao_tributaria")->AsString());
    // An unchanged or blank code skips the lookup and leaves the description as it is.
    if (codigo_situacao_tributaria_new != codigo_situacao_tributaria_old &&
        !codigo_situacao_tributaria_new.empty())
        Campo("descricao_situacao_tributaria")
            ->SetValue(BuscaValor("DURNA_FIS.Situacao_tributaria", "descricao", "codigo_situacao_tributaria",
                                  "", Variant(codigo_situacao_tributaria_new)));
    if (Campo("codigo_situacao_tributaria")->AsString().empty()) {
        MessageDlg(TextosItemNota::kSituacaoValida, mtError, {mbOK});
        if (DBEdit20->CanFocus())
            DBEdit20->SetFocus();
    }
    if (codigo_situacao_tributaria_new == codigo_situacao_tributaria_old)
        return;
    // The one call here that lets verifica_situacao ask: with atualiza off, an existing ICMS base
    // of a taxed situation is replaced only after a yes. IPI and PIS/COFINS are recomputed in
    // either case.
    verifica_situacao(codigo_situacao_tributaria_new, Campo("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS")->AsString(), true, false, true, true, true);
}

// A blank code is accepted in silence, while an unknown one is reported and gets the focus back,
// with description and taxes left alone.
void TF_NotasEntradaDetalheItemEspecie::DBEdit38Exit(rtl::TObject*) {
    const std::string ipi = rtl::Trim(Campo("SITUACAO_TRIBUTARIA_IPI")->AsString());
    if (ipi.empty())
        return;
    const auto linha = Linha(ItemEspecieSQL::SituacaoIpiEntrada, "codigo", Variant(ipi), 3);
    if (linha[0].IsNull()) {
        MessageDlg(TextosItemNota::kSituacaoValida, mtError, {mbOK});
        if (DBEdit38->CanFocus())
            DBEdit38->SetFocus();
        return;
    }
    Campo("descricao_situacao_ipi")->SetValue(linha[1]);
    // Neither asks nor forces the ICMS base, so changing the IPI code keeps a taxed row's existing
    // ICMS figures. The trimmed code is used for the lookup, not the raw field.
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), ipi,
                      Campo("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, false, true, true, true);
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit49Exit(rtl::TObject*) {
    Campo("descricao_Base_credito")
        ->SetValue(BuscaValor("DURNA_FIS.BASE_CREDITO_PIS_COFINS", "Descricao", "codigo_credito", "",
                              Campo("CODIGO_BASE_CREDITO_PISCOFINS")->Value()));
}

// An empty code clears the description too, so the text of the former code does not stay on
// screen.
void TF_NotasEntradaDetalheItemEspecie::DBEdit50Exit(rtl::TObject*) {
    if (Campo("CODIGO_TIPO_CREDITO_PISCOFINS")->IsNull()) {
        Campo("descricao_tipo_credito")->Clear();
        return;
    }
    Campo("descricao_tipo_credito")
        ->SetValue(BuscaValor("DURNA_FIS.TIPO_CREDITO_PIS_COFINS", "Descricao", "codigo_credito", "",
                              Campo("CODIGO_TIPO_CREDITO_PISCOFINS")->Value()));
}

void TF_NotasEntradaDetalheItemEspecie::DBEdit51Exit(rtl::TObject*) {
    db::TField* situacao = Campo("SITUACAO_TRIBUTARIA_PIS");
    if (situacao->IsNull()) {
        Campo("descricao_situacao_pis_cofins")->Clear();
        return;
    }
    // The condition confines the lookup to rows whose OPERACAO is 'E'.
    Campo("descricao_situacao_pis_cofins")
        ->SetValue(BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "Descricao",
                              "CODIGO_SITUACAO_PIS_COFINS", " OPERACAO = 'E' ", situacao->Value()));
    sit_trib_pis_cofins_new = situacao->AsString();
    // Stops here for the situation shown at opening, so that rates typed by hand are not replaced
    // by the defaults.
    if (sit_trib_pis_cofins_new == sit_trib_pis_cofins_old)
        return;
    auto q = NewQuery({ItemEspecieSQL::SituacaoPisCofins});
    q->ParamByName("CODIGO").SetValue(situacao->Value());
    q->ParamByName("CODIGO_EMPRESA").SetValue(Nota()->FieldByName("CODIGO_EMPRESA")->Value());
    q->Open();
    // Without defaults for this situation and company, the current rates and values stay.
    if (q->IsEmpty())
        return;
    // Both rates must be in the row before verifica_situacao, which reads them to compute the
    // values.
    Campo("ALIQUOTA_PERCENTUAL_PIS")->SetValue(q->FieldByName("ALIQ_PIS_DEFAULT")->Value());
    Campo("ALIQUOTA_PERCENTUAL_COFINS")->SetValue(q->FieldByName("ALIQ_COFINS_DEFAULT")->Value());
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString(),
                      Campo("SITUACAO_TRIBUTARIA_IPI")->AsString(), sit_trib_pis_cofins_new, false, true,
                      true, true, true);
}

// The total is unit value times quantity, for example 350.00 x 12 = 4200.00, and is written before
// the test below compares it with its old value.
void TF_NotasEntradaDetalheItemEspecie::ValorExit(rtl::TObject*) {
    if (RegistroAlterado(Item()))
        Campo("VALOR_TOTAL")->SetAsFloat(Numero("VALOR_UNITARIO") * Numero("QUANTIDADE"));
    // An unchanged total stops here, which keeps both the tax figures and the IBS/CBS releases.
    if (!IsEditing(Item()) || !Mudou("valor_total"))
        return;
    Reverifica();
    desmarca_liberados_ibscbs(chkLiberadoBaseIBSCBS);
}
