/*
 * Validates the tax data of an entry item with short database lookups and computes its relieved
 * ICMS and DIFAL. The situation checks read rates and values from the fields bound to the edits,
 * then open or close those same edits, so a check can also write zeros to the row. Nothing is kept
 * between calls: the state they share is the bound fields and the edits' appearance. For DIFAL the
 * caller links the steps: FormaCalculoDifal picks the calculation form, DiferencaAliquotasICMS
 * gives the rate difference, and CalculaDifal takes both and obtains first the base, then the
 * value from the database package.
 */
#include "notes/itemrules/U_TributacaoEntrada.h"

#include <initializer_list>
#include <memory>

#include "platform/db/DBTables.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using rtl::Variant;

namespace {

// A short-lived query on the shared connection; freed when it leaves the scope, also on a raise.
std::unique_ptr<db::TQuery> Consulta(std::initializer_list<const char*> linhas) {
    // Created without an owner component, so the unique_ptr alone frees it.
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    // Each literal becomes a line of its own in the statement. The query is returned unopened,
    // because the caller still has to set the parameters.
    for (const char* l : linhas)
        q->SQL().Add(l);
    return q;
}

// Gives null both for a null control and for one that is not data-aware, since dynamic_cast
// accepts a null pointer. The helpers below rely on this and take optional edits without testing
// them first.
db::TField* Campo(vcl::TControl* controle) {
    auto* d = dynamic_cast<vcl::TDataAware*>(controle);
    return d ? d->Field() : nullptr;
}

// Reads the bound field, not the text of the edit. A missing control, an unbound one and a null
// field all count as 0, so the checks for "greater than zero" treat them as not filled in.
double ValorCampo(vcl::TControl* controle) {
    db::TField* f = Campo(controle);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// A null becomes 0, while a field already at 0 is not written again, which spares the row a
// needless change.
void Zera(vcl::TControl* controle) {
    if (db::TField* f = Campo(controle); f && (f->IsNull() || f->AsFloat() != 0))
        f->SetAsFloat(0);
}

// Shows the message and returns normally, without raising. The caller must still answer false
// itself.
void Erro(const std::string& texto) {
    vcl::MessageDlg(texto, vcl::mtError, {vcl::mbOK});
}

// Closing a rate edit also zeroes the values that depend on it.
void Fecha(vcl::TCustomEdit* aliquota, vcl::TCustomEdit* valor) {
    // Only the rate edit is disabled here. The value edit just loses its amount; whether it can be
    // typed in is settled later by AjustaLiberado. Zera tolerates null, so it needs no guard.
    if (aliquota) {
        aliquota->Color = vcl::clMenu;
        aliquota->Enabled = false;
    }
    Zera(aliquota);
    Zera(valor);
}

// Reopens the edit without restoring a rate or value that Fecha set to zero; the user or a later
// calculation has to fill it again.
void Abre(vcl::TCustomEdit* edit) {
    if (!edit)
        return;
    edit->Color = vcl::clWindow;
    edit->Enabled = true;
}

// The box first (disabling unticks it), then the value edit follows the box.
void AjustaLiberado(vcl::TCustomCheckBox* liberado, bool habilita, vcl::TCustomEdit* valor) {
    // Without a release box the value edit stays as it is, neither locked nor unlocked.
    if (!liberado)
        return;
    // Enabling the box does not tick it: a value becomes editable only once the user ticks it, and
    // a tick already there survives when the situation still allows it.
    liberado->Enabled = habilita;
    if (!habilita)
        liberado->Checked = false;
    AjustaEdicaoLiberado(valor, liberado);
}

} // namespace

// Locks through ReadOnly and leaves Enabled alone, so an edit disabled elsewhere stays disabled
// even with its box ticked. The answer is true on both paths, also when a control is missing, so
// it says nothing about the state of the box.
bool AjustaEdicaoLiberado(vcl::TCustomEdit* EdtValor, vcl::TCustomCheckBox* Liberado) {
    if (!Liberado || !EdtValor)
        return true;
    if (Liberado->Checked()) {
        EdtValor->Color = kCorLiberado;
        EdtValor->Font->Color = vcl::clBlack;
        EdtValor->ReadOnly = false;
    } else {
        EdtValor->Color = vcl::clBtnFace;
        EdtValor->Font->Color = kFonteBloqueado;
        EdtValor->ReadOnly = true;
    }
    return true;
}

// The ISS value can be released only while base and rate are both above zero. With base 100 and
// rate 0 the box is unticked and disabled and the value edit turns read-only; with rate 5 the box
// becomes available.
bool AjustaLiberadoISS(vcl::TCustomEdit* EdtBase, vcl::TCustomEdit* EdtAliquota, vcl::TCustomEdit* EdtValor,
                       vcl::TCustomCheckBox* Liberado) {
    AjustaLiberado(Liberado, ValorCampo(EdtBase) > 0 && ValorCampo(EdtAliquota) > 0, EdtValor);
    return true;
}

// Looks up the entry category and the situation, checks rate and value, then switches the edits.
// An unregistered situation stops before any edit is touched; a failed rate or value check does
// not, it only turns the answer to false.
bool ValidaCSTICMS(const std::string& CodigoSituacao, bool Validar, vcl::TCustomEdit* EdtAliquota,
                   double NotaTransferencia, vcl::TCustomEdit* EdtValor, vcl::TCustomCheckBox* Liberado,
                   const std::string& CategoriaEntrada, double PossuiRegimeEspecial) {
    // Stays 0 when the category is not found, so the rate and value checks below then apply as
    // usual.
    int64_t ressarcimento = 0;
    {
        // The inner block frees this query before the one for the situation is created.
        auto q = Consulta(
            {"SELECT NVL(ressarcimento_st, 0) RESSARCIMENTO_ST FROM DURNA_MAT.categoria_nota_entrada",
             " WHERE sequencial_categoria_entrada = :categoria"});
        // Blank or non-numeric category text is looked up as 0 instead of raising a conversion
        // error.
        q->ParamByName("categoria").SetValue(Variant(rtl::StrToIntDef(rtl::Trim(CategoriaEntrada), 0)));
        q->Open();
        if (!q->IsEmpty())
            ressarcimento = q->Fields()[0]->Value().AsInteger(0);
    }
    auto q =
        Consulta({"SELECT CODIGO_TIPO_TRIBUTACAO, NVL(DIFERIMENTO, 0) DIFERIMENTO, CODIGO_TIPO_DIFERIMENTO",
                  "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :codigo"});
    q->ParamByName("codigo").SetAsString(CodigoSituacao);
    q->Open();
    if (q->IsEmpty()) {
        Erro(TextosTributacaoEntrada::kIcmsNaoCadastrado);
        return false;
    }
    const int64_t tipo = q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value().AsInteger(0);
    const int64_t diferimento = q->FieldByName("DIFERIMENTO")->Value().AsInteger(0);

    bool resultado = true;
    // Amounts are demanded only of type 1, when the caller asks for validation and the category is
    // not marked for ST reimbursement.
    if (ressarcimento == 0 && tipo == 1 && Validar) {
        // Only the first problem is reported. Deferral excuses a zero value but not a zero rate:
        // with rate 18, value 0 and DIFERIMENTO 1 the item passes; with DIFERIMENTO 0 it gets the
        // value message.
        if (ValorCampo(EdtAliquota) <= 0) {
            Erro(TextosTributacaoEntrada::kAliquotaIcms);
            resultado = false;
        } else if (ValorCampo(EdtValor) <= 0 && diferimento == 0) {
            Erro(TextosTributacaoEntrada::kValorIcms);
            resultado = false;
        }
    }
    // The edits follow the situation even after a message, so the form shows what the user must fix.
    const bool flag = NotaTransferencia == 1 || PossuiRegimeEspecial == 1;
    // Situation 090 in a transfer or under a special regime keeps its rate edit and release box
    // available whatever its type.
    const bool caso090 = flag && CodigoSituacao == "090";
    // Type 1 never closes. Another type closes when neither flag is set and this is not a
    // validation, or when a flag is 1 and the code is not 090. For example, type 2 with both flags
    // 0 is closed and zeroed when Validar is false, but stays open when it is true.
    if (tipo != 1 && ((!Validar && NotaTransferencia == 0 && PossuiRegimeEspecial == 0) ||
                      (flag && CodigoSituacao != "090")))
        Fecha(EdtAliquota, EdtValor);
    else
        Abre(EdtAliquota);
    // Runs after Fecha or Abre because it settles the value edit, which those two leave locked or
    // unlocked as it was.
    AjustaLiberado(Liberado, tipo == 1 || caso090, EdtValor);
    return resultado;
}

// Unlike the ICMS check, each failure returns at once, so the edits and the release box keep the
// state they had before the call.
bool ValidaCSTIPI(const std::string& CodigoSituacao, bool Validar, vcl::TCustomEdit* EdtAliquota,
                  vcl::TCustomEdit* EdtValor, vcl::TCustomCheckBox* Liberado) {
    auto q =
        Consulta({"SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) ALIQUOTA_ZERO",
                  "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :codigo"});
    q->ParamByName("codigo").SetAsString(CodigoSituacao);
    q->Open();
    if (q->IsEmpty()) {
        Erro(TextosTributacaoEntrada::kIpiNaoCadastrado);
        return false;
    }
    // Only situations whose operation is "E" are accepted on an entry item.
    if (q->FieldByName("OPERACAO")->AsString() != "E") {
        Erro(TextosTributacaoEntrada::kIpiNaoEntrada);
        return false;
    }
    const int64_t tipo = q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value().AsInteger(0);
    const int64_t aliquotaZero = q->FieldByName("ALIQUOTA_ZERO")->Value().AsInteger(0);
    // A type 1 situation flagged as zero-rated is exempt from both checks, since its rate and
    // value are expected to be 0.
    if (tipo == 1 && aliquotaZero == 0 && Validar) {
        if (ValorCampo(EdtAliquota) <= 0) {
            Erro(TextosTributacaoEntrada::kAliquotaIpi);
            return false;
        }
        if (ValorCampo(EdtValor) <= 0) {
            Erro(TextosTributacaoEntrada::kValorIpi);
            return false;
        }
    }
    // With Validar true the rate edit opens for every type, so a validating call never zeroes the
    // rate or value. With Validar false only type 1 that is not zero-rated stays open; the rest
    // are closed and cleared.
    if ((tipo == 1 && aliquotaZero != 1) || Validar)
        Abre(EdtAliquota);
    else
        Fecha(EdtAliquota, EdtValor);
    // The box depends on the type alone, not on the zero-rate flag or on Validar.
    AjustaLiberado(Liberado, tipo == 1, EdtValor);
    return true;
}

// PIS and COFINS share one situation and are checked as a pair. Messages and edit switching sit in
// the same else-if chain, so after a message the rate and value edits are not opened, closed or
// zeroed; the release boxes are still adjusted at the end.
bool ValidaCSTPisCofins(const std::string& CodigoSituacao, bool Validar, vcl::TCustomEdit* EdtAliquotaPis,
                        vcl::TCustomEdit* EdtValorPis, vcl::TCustomEdit* EdtAliquotaCofins,
                        vcl::TCustomEdit* EdtValorCofins, vcl::TCustomCheckBox* LiberadoPis,
                        vcl::TCustomCheckBox* LiberadoCofins) {
    auto q = Consulta(
        {"SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) ALIQUOTA_ZERO",
         "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :codigo"});
    q->ParamByName("codigo").SetAsString(CodigoSituacao);
    q->Open();
    if (q->IsEmpty()) {
        Erro(TextosTributacaoEntrada::kPisCofinsNaoCadastrado);
        return false;
    }
    const int64_t tipo = q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value().AsInteger(0);
    const int64_t aliquotaZero = q->FieldByName("ALIQUOTA_ZERO")->Value().AsInteger(0);

    bool resultado = true;
    // Rates are tested before values, and one missing half is enough: PIS 1.65 with COFINS 0 gives
    // the rate message, and the values are not looked at.
    if (q->FieldByName("OPERACAO")->AsString() != "E") {
        Erro(TextosTributacaoEntrada::kPisCofinsNaoEntrada);
        resultado = false;
    } else if (tipo == 1 && aliquotaZero == 0 && Validar &&
               (ValorCampo(EdtAliquotaPis) <= 0 || ValorCampo(EdtAliquotaCofins) <= 0)) {
        Erro(TextosTributacaoEntrada::kAliquotaPisCofins);
        resultado = false;
    } else if (tipo == 1 && aliquotaZero == 0 && Validar &&
               (ValorCampo(EdtValorPis) <= 0 || ValorCampo(EdtValorCofins) <= 0)) {
        Erro(TextosTributacaoEntrada::kValorPisCofins);
        resultado = false;
    } else if (tipo == 2 || aliquotaZero == 1) {
        // Reached with Validar true as well, so a type 2 or zero-rated situation clears the
        // amounts even during validation.
        Fecha(EdtAliquotaPis, EdtValorPis);
        Fecha(EdtAliquotaCofins, EdtValorCofins);
        // Fecha disables only the rate edits, so the value edits are disabled here. When a release
        // box exists, AjustaEdicaoLiberado sets their colour again below, but leaves them
        // disabled.
        for (vcl::TCustomEdit* e : {EdtValorPis, EdtValorCofins})
            if (e) {
                e->Color = vcl::clMenu;
                e->Enabled = false;
            }
    } else if (tipo == 1 || tipo == 3) {
        // The value edits are reopened too, to undo the disabling done by an earlier type 2 or
        // zero-rated situation.
        for (vcl::TCustomEdit* e : {EdtAliquotaPis, EdtValorPis, EdtAliquotaCofins, EdtValorCofins})
            Abre(e);
    } else {
        resultado = false;
    }
    // Computed outside the chain so that the boxes follow the situation on every path once it has
    // been found, including those that answer false.
    const bool habilita = tipo == 1 || tipo == 3;
    AjustaLiberado(LiberadoPis, habilita, EdtValorPis);
    AjustaLiberado(LiberadoCofins, habilita, EdtValorCofins);
    return resultado;
}

// Tells a code that is not registered from one that exists but is not an entry operation, with a
// message for each.
bool ValidaCFOPEntrada(double Cfop) {
    auto q = Consulta({"SELECT codigo_natureza_operacao, operacao FROM DURNA_MAT.natureza_operacao",
                       " WHERE codigo_natureza_operacao = :cfop"});
    q->ParamByName("cfop").SetAsFloat(Cfop);
    q->Open();
    if (q->IsEmpty()) {
        Erro(TextosTributacaoEntrada::kCfopInvalido);
        return false;
    }
    if (q->FieldByName("operacao")->AsString() != "E") {
        Erro(TextosTributacaoEntrada::kCfopNaoEntrada);
        return false;
    }
    return true;
}

namespace {

// Common body of the two credit checks: tipo true searches the credit types, false the credit
// bases. Both statements use the same parameters and column aliases, so the code after them serves
// either one; keep them alike when changing one.
bool ValidaCreditoCFOP(vcl::TControl* descricao, double cfop, double codigo, bool tipo) {
    auto q =
        tipo ? Consulta({"SELECT /*PRG #1757*/ c.codigo_credito \"Código\", c.descricao \"Descrição\"",
                         "  FROM DURNA_FIS.tipo_credito_pis_cofins c",
                         "  JOIN DURNA_FIS.tipo_credito_cfop l ON l.codigo_tipo_credito = c.codigo_credito",
                         " WHERE l.codigo_natureza_operacao = :cfop AND c.codigo_credito = :codigo",
                         " ORDER BY c.codigo_credito"})
             : Consulta({"SELECT /*PRG #1757*/ c.codigo_credito \"Código\", c.descricao \"Descrição\"",
                         "  FROM DURNA_FIS.base_credito_pis_cofins c",
                         "  JOIN DURNA_FIS.base_credito_cfop l ON l.codigo_base_credito = c.codigo_credito",
                         " WHERE l.codigo_natureza_operacao = :cfop AND c.codigo_credito = :codigo",
                         " ORDER BY c.codigo_credito"});
    q->ParamByName("cfop").SetAsFloat(cfop);
    q->ParamByName("codigo").SetAsFloat(codigo);
    q->Open();
    db::TField* campo = Campo(descricao);
    // A row comes back only when the credit exists and is linked to this CFOP. A missing or
    // unbound description control does not affect the answer.
    if (!q->IsEmpty()) {
        if (campo)
            campo->SetValue(q->FieldByName("Descrição")->Value());
        return true;
    }
    // Clears the description so that the text of an earlier credit does not remain beside a
    // refused code.
    if (campo)
        campo->Clear();
    // The prefix ends in "CFOP " and the number is appended, as in "Base de Crédito não permitido
    // para o CFOP 1102! ".
    Erro(std::string(tipo ? TextosTributacaoEntrada::kTipoCredito : TextosTributacaoEntrada::kBaseCredito) +
         rtl::FloatToStr(cfop) + "! ");
    return false;
}

} // namespace

bool ValidaTipoCreditoCFOP(vcl::TControl* EdtDescricao, double Cfop, double TipoCredito) {
    return ValidaCreditoCFOP(EdtDescricao, Cfop, TipoCredito, true);
}

bool ValidaBaseCreditoCFOP(vcl::TControl* EdtDescricao, double Cfop, double BaseCredito) {
    return ValidaCreditoCFOP(EdtDescricao, Cfop, BaseCredito, false);
}

// The cross join brings together two independent rows, the supplier's entity and the situation,
// each fixed by its own key. If either is missing the result is empty and the answer is true, so
// this check does not prove that the supplier or the situation exists.
bool ValidaPisCofinsPessoaFisica(const std::string& CodigoSituacao, double CodigoFornecedor) {
    auto q = Consulta(
        {"SELECT e.tipo_entidade, NVL(s.permite_pessoa_fisica, 0) PERMITE_PESSOA_FISICA",
         "  FROM DURNA_VEN.entidade e", "  JOIN DURNA_MAT.fornecedor f ON f.id_entidade = e.id_entidade",
         " CROSS JOIN DURNA_FIS.situacao_tributaria_pis_cofins s",
         " WHERE f.codigo_fornecedor = :fornecedor AND s.codigo_situacao_pis_cofins = :codigo"});
    q->ParamByName("fornecedor").SetAsFloat(CodigoFornecedor);
    q->ParamByName("codigo").SetAsString(CodigoSituacao);
    q->Open();
    // Refuses only entity type "F" with a situation that lacks the permission; a null permission
    // counts as not given.
    if (!q->IsEmpty() && q->FieldByName("tipo_entidade")->AsString() == "F" &&
        q->FieldByName("PERMITE_PESSOA_FISICA")->Value().AsInteger(0) == 0) {
        vcl::Application->MessageBox("Situação Tributária " + CodigoSituacao +
                                         " de Pis/Cofins não permitida para pessoa física!\r"
                                         "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no "
                                         "cadastro de Situação Tributária de Pis/Cofins.",
                                     TextosTributacaoEntrada::kTituloAtencao,
                                     vcl::MB_OK | vcl::MB_ICONWARNING);
        return false;
    }
    return true;
}

// The relief reduces the base before the rate is applied. Base 1000, rate 18 and relief 20 give
// (1000 - 200) * 18 / 100 = 144 of ICMS and 180 - 144 = 36 relieved.
void CalculaIcmsDesonerado(double& ValorIcms, double& ValorDesonerado, double BaseIcms, double AliquotaIcms,
                           double AliquotaDesoneracao) {
    const double icms = (BaseIcms - BaseIcms * AliquotaDesoneracao / 100) * AliquotaIcms / 100;
    ValorIcms = rtl::RoundTo(icms, -2, rtl::HalfEven);
    // Subtracts the unrounded ICMS, so that the rounding of ValorIcms does not carry over into the
    // relieved value.
    ValorDesonerado = rtl::RoundTo(BaseIcms * AliquotaIcms / 100 - icms, -2, rtl::HalfEven);
}

// Gathers candidates from three sources and takes the one with the lowest ORDEM: parameter rows
// rank 0 to 7 by how many and which of establishment nature, framework and fiscal classification
// they fix, the material's classification exception ranks 9 and the supplier's own form 10. A row
// fixing only the nature (4) thus beats one fixing only the classification (5). CFOP and tax
// situation filter the parameter rows but do not change their rank.
std::string FormaCalculoDifal(const std::string& CodigoSituacao, const std::string& UfOrigem,
                              const std::string& UfDestino, double CodigoFornecedor, double CodigoMaterial,
                              double CategoriaEntrada, double NaturezaEstabelecimento,
                              double EnquadramentoEstabelecimento, double IdClassificacaoFiscal, double Cfop,
                              rtl::TDateTime DataEntrada) {
    // "N" empties the parameter branch of the query, leaving only the material and supplier
    // sources.
    std::string chave = "N";
    {
        // The parameters count only when the unified entry note is active and the start column is
        // filled in; with no configuration row they stay off.
        auto q = Consulta(
            {"SELECT ativa_nota_entrada_unificada, inicio_imposto_entrada_auto FROM DURNA.config_DURNA"});
        q->Open();
        if (!q->IsEmpty() && !rtl::Trim(q->Fields()[1]->AsString()).empty() &&
            q->Fields()[0]->Value().AsInteger(0) > 0)
            chave = "S";
    }
    // A parameter column left at 0 matches any item, and an item value of 0 matches any row.
    auto q = Consulta(
        {"SELECT DIFAL_FORMA_CALCULO, ORDEM FROM (",
         "SELECT p.difal_forma_calculo DIFAL_FORMA_CALCULO,",
         "       CASE WHEN NVL(p.natureza_estabelecimento, 0) <> 0 AND NVL(p.enquadramento_estabelecimento, "
         "0) <> 0",
         "             AND NVL(p.id_classificacao_fiscal, 0) <> 0 THEN 0",
         "            WHEN NVL(p.natureza_estabelecimento, 0) <> 0 AND NVL(p.enquadramento_estabelecimento, "
         "0) <> 0",
         "            THEN 1",
         "            WHEN NVL(p.natureza_estabelecimento, 0) <> 0 AND NVL(p.id_classificacao_fiscal, 0) <> "
         "0 THEN 2",
         "            WHEN NVL(p.enquadramento_estabelecimento, 0) <> 0 AND NVL(p.id_classificacao_fiscal, "
         "0) <> 0",
         "            THEN 3",
         "            WHEN NVL(p.natureza_estabelecimento, 0) <> 0 THEN 4",
         "            WHEN NVL(p.id_classificacao_fiscal, 0) <> 0 THEN 5",
         "            WHEN NVL(p.enquadramento_estabelecimento, 0) <> 0 THEN 6",
         "            ELSE 7 END ORDEM",
         "  FROM DURNA_FIS.parametro_imp_ent_icms p",
         " WHERE :chave = 'S' AND p.uf_origem = :uf_origem AND p.uf_destino = :uf_destino",
         "   AND p.sequencial_categoria_entrada = :categoria",
         "   AND (p.data_inicial IS NULL OR TRUNC(p.data_inicial) <= TRUNC(:data_entrada))",
         "   AND (p.data_final IS NULL OR TRUNC(p.data_final) >= TRUNC(:data_entrada))",
         "   AND (NVL(p.natureza_estabelecimento, 0) = 0 OR :natureza = 0",
         "        OR p.natureza_estabelecimento = :natureza)",
         "   AND (NVL(p.enquadramento_estabelecimento, 0) = 0 OR :enquadramento = 0",
         "        OR p.enquadramento_estabelecimento = :enquadramento)",
         "   AND (NVL(p.id_classificacao_fiscal, 0) = 0 OR :classificacao = 0",
         "        OR p.id_classificacao_fiscal = :classificacao)",
         "   AND (NVL(p.codigo_natureza_operacao, 0) = 0 OR :cfop = 0 OR p.codigo_natureza_operacao = :cfop)",
         "   AND (NVL(p.codigo_situacao_tributaria, '0') = '0' OR :cst = '0'",
         "        OR p.codigo_situacao_tributaria = :cst)",
         "UNION ALL",
         "SELECT c.forma_calculo_difal, 9",
         "  FROM DURNA_MAT.material m",
         "  JOIN DURNA_FIS.classificacao_fiscal c ON c.id_classificacao_fiscal = m.id_classificacao_fiscal",
         " WHERE m.codigo_material = :material AND c.possui_excecao_regra_difal = 1",
         "UNION ALL",
         "SELECT f.forma_calculo_difal, 10",
         "  FROM DURNA_MAT.fornecedor f",
         " WHERE f.codigo_fornecedor = :fornecedor AND f.forma_calculo_difal IS NOT NULL",
         ") X ORDER BY ORDEM FETCH FIRST 1 ROWS ONLY"});
    q->ParamByName("chave").SetAsString(chave);
    q->ParamByName("uf_origem").SetAsString(UfOrigem);
    q->ParamByName("uf_destino").SetAsString(UfDestino);
    q->ParamByName("categoria").SetAsFloat(CategoriaEntrada);
    // The query truncates both sides to the day and includes both limits, so an entry at 18:00 on
    // a parameter's last day still matches. A null limit leaves that side open.
    q->ParamByName("data_entrada").SetAsDateTime(DataEntrada);
    q->ParamByName("natureza").SetAsFloat(NaturezaEstabelecimento);
    q->ParamByName("enquadramento").SetAsFloat(EnquadramentoEstabelecimento);
    q->ParamByName("classificacao").SetAsFloat(IdClassificacaoFiscal);
    q->ParamByName("cfop").SetAsFloat(Cfop);
    // '0' is the value the filter takes as any situation, so a blank code must be turned into it
    // to match rows written for a specific one.
    q->ParamByName("cst").SetAsString(rtl::Trim(CodigoSituacao).empty() ? "0" : CodigoSituacao);
    q->ParamByName("material").SetAsFloat(CodigoMaterial);
    q->ParamByName("fornecedor").SetAsFloat(CodigoFornecedor);
    q->Open();
    // "U" is the fallback when none of the three sources gives a row.
    return q->IsEmpty() ? "U" : q->FieldByName("DIFAL_FORMA_CALCULO")->AsString();
}

// The difference is absolute, so the order of the rates does not matter: 18 and 12 give 6, and so
// do 12 and 18.
double DiferencaAliquotasICMS(double AliquotaIcms, double AliquotaEstadoOrigem) {
    auto q = Consulta({"SELECT ABS(NVL(:aliquota_icms, 0) - NVL(:aliquota_origem, 0)) DIFERENCIAL_ALIQUOTA",
                       "  FROM DURNA.DUAL"});
    q->ParamByName("aliquota_icms").SetAsFloat(AliquotaIcms);
    q->ParamByName("aliquota_origem").SetAsFloat(AliquotaEstadoOrigem);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName("DIFERENCIAL_ALIQUOTA")->AsFloat();
}

// The formula lives in the database package; this only passes the inputs on, including the
// released-base flag and the informed base, and does not itself choose between an informed and a
// calculated base. The arguments are passed by name, so those names must match the package's
// parameters.
double CalculaBaseDifAliquota(const std::string& FormaCalculo, double ValorMercadoria, double Diferencial,
                              double AliquotaEstadoOrigem, double AliquotaIcmsInterno, int LiberaBase,
                              double BaseInformada) {
    auto q = Consulta(
        {"SELECT DURNA_MAT.pkg_item_entrada.calcula_base_dif_aliquota(",
         "         p_forma_calculo_difal => :p_forma_calculo_difal,",
         "         p_valor_mercadoria => :p_valor_mercadoria,",
         "         p_diferencial_aliquota => :p_diferencial_aliquota,",
         "         p_aliquota_estado_origem => :p_aliquota_estado_origem,",
         "         p_aliquota_icms_interno => :p_aliquota_icms_interno,",
         "         p_libera_base_dif_aliquota => :p_libera_base_dif_aliquota,",
         "         p_base_diferencial_aliquota => :p_base_diferencial_aliquota) base_diferencial_aliquota",
         "  FROM DURNA.dual"});
    q->ParamByName("p_forma_calculo_difal").SetAsString(FormaCalculo);
    q->ParamByName("p_valor_mercadoria").SetAsFloat(ValorMercadoria);
    q->ParamByName("p_diferencial_aliquota").SetAsFloat(Diferencial);
    q->ParamByName("p_aliquota_estado_origem").SetAsFloat(AliquotaEstadoOrigem);
    q->ParamByName("p_aliquota_icms_interno").SetAsFloat(AliquotaIcmsInterno);
    q->ParamByName("p_libera_base_dif_aliquota").SetAsInteger(LiberaBase);
    q->ParamByName("p_base_diferencial_aliquota").SetAsFloat(BaseInformada);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName("base_diferencial_aliquota")->AsFloat();
}

// Expects the base already calculated and does not derive it. Its arguments come in a different
// order from those of the base function, which is harmless because they are bound by name.
double CalculaValorDifAliquota(const std::string& FormaCalculo, double ValorMercadoria, double Diferencial,
                               double AliquotaEstadoOrigem, double AliquotaIcmsInterno, double BaseDifal) {
    auto q = Consulta(
        {"SELECT DURNA_MAT.pkg_item_entrada.calcula_valor_dif_aliquota(",
         "         p_forma_calculo_difal => :p_forma_calculo_difal,",
         "         p_valor_mercadoria => :p_valor_mercadoria,",
         "         p_base_diferencial_aliquota => :p_base_diferencial_aliquota,",
         "         p_diferencial_aliquota => :p_diferencial_aliquota,",
         "         p_aliquota_icms_interno => :p_aliquota_icms_interno,",
         "         p_aliquota_estado_origem => :p_aliquota_estado_origem) Valor_Diferencial_Aliquota",
         "  FROM DURNA.dual"});
    q->ParamByName("p_forma_calculo_difal").SetAsString(FormaCalculo);
    q->ParamByName("p_valor_mercadoria").SetAsFloat(ValorMercadoria);
    q->ParamByName("p_base_diferencial_aliquota").SetAsFloat(BaseDifal);
    q->ParamByName("p_diferencial_aliquota").SetAsFloat(Diferencial);
    q->ParamByName("p_aliquota_icms_interno").SetAsFloat(AliquotaIcmsInterno);
    q->ParamByName("p_aliquota_estado_origem").SetAsFloat(AliquotaEstadoOrigem);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName("Valor_Diferencial_Aliquota")->AsFloat();
}

// BaseInformada arrives by value, so a caller may pass the same variable as BaseDifal and the
// zeroing below does not reach it.
void CalculaDifal(const std::string& FormaCalculo, double& ValorDifal, double& BaseDifal,
                  double ValorMercadoria, double Diferencial, double AliquotaEstadoOrigem,
                  double AliquotaIcmsInterno, int LiberaBase, double BaseInformada) {
    // Cleared first so that a query that raises does not leave the previous item's amounts in the
    // outputs.
    ValorDifal = 0;
    BaseDifal = 0;
    // The base must come first, because the value call takes the BaseDifal obtained here and not
    // the BaseInformada the caller sent.
    BaseDifal = CalculaBaseDifAliquota(FormaCalculo, ValorMercadoria, Diferencial, AliquotaEstadoOrigem,
                                       AliquotaIcmsInterno, LiberaBase, BaseInformada);
    ValorDifal = CalculaValorDifAliquota(FormaCalculo, ValorMercadoria, Diferencial, AliquotaEstadoOrigem,
                                         AliquotaIcmsInterno, BaseDifal);
}
