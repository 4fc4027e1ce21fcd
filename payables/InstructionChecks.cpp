#include "payables/InstructionChecks.h"

#include <algorithm>
#include <initializer_list>

#include "frame/U_Funcoes.h"
#include "payables/TitleAmounts.h"
#include "platform/rtl/SysUtils.h"

namespace {

using Falha = std::optional<CheckFailure>;

Falha Aviso(std::string m, CheckFocus foco = CheckFocus::None) {
    return CheckFailure{std::move(m), CheckKind::Warning, foco};
}
Falha Erro(std::string m) {
    return CheckFailure{std::move(m), CheckKind::Error, CheckFocus::None};
}

std::string Texto(const InstructionRecord& r, const char* campo) {
    return r.Get(campo).AsString();
}
bool Vazio(const InstructionRecord& r, const char* campo) {
    return Texto(r, campo).empty();
}
// A code column read as a number; Null and unreadable texts read -1, which no bank or modality has.
int64_t Numero(const InstructionRecord& r, const char* campo) {
    const rtl::Variant v = r.Get(campo);
    if (v.IsNull())
        return -1;
    return static_cast<int64_t>(rtl::StrToFloatDef(v.AsString(), -1));
}
bool Em(int64_t v, std::initializer_list<int64_t> lista) {
    return std::find(lista.begin(), lista.end(), v) != lista.end();
}
bool Em(const std::string& v, std::initializer_list<const char*> lista) {
    return std::any_of(lista.begin(), lista.end(), [&v](const char* c) { return v == c; });
}

// The account-type choice of the instruction form speaks two digits.
void DoisDigitosTipoConta(const InstructionRecord& r) {
    const std::string t = Texto(r, "TIPO_CONTA");
    if (t == "1" || t == "2")
        r.Set("TIPO_CONTA", "0" + t);
}

Falha ChecaBoleto(const InstructionRecord& r) {
    if (Vazio(r, "CODIGO_BARRA_BOLETO"))
        return Erro("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.");
    if (r.Get("DATA_VENCIMENTO_BOLETO").AsFloat(0) == 0)
        return Erro("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.");
    if (r.Get("DATA_PAGAMENTO_BOLETO").AsFloat(0) == 0)
        return Erro("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.");
    return std::nullopt;
}

} // namespace

Falha ValidaCNPJCPFFavorecido(const InstructionRecord& r, bool validar) {
    if (!validar)
        return std::nullopt;
    const std::string documento = Apara(Texto(r, "CNPJ_CPF_FAVORECIDO"));
    if (Apara(Texto(r, "RAZAO_SOCIAL_FAVORECIDO")).empty() && documento.empty())
        return std::nullopt;
    if (Texto(r, "TIPO_PESSOA_FAVORECIDO") == "J") {
        if (documento.empty() || !ValidaCNPJ(documento))
            return Erro("CNPJ do Favorecido inválido !");
    } else if (documento.empty() || !ValidaCPF(documento)) {
        return Erro("CPF do Favorecido inválido !");
    }
    return std::nullopt;
}

Falha ChecaPix(const InstructionRecord& r, int banco) {
    const std::string tipo = Texto(r, "TIPO_CHAVE");
    const std::string chave = Texto(r, "CHAVE_PIX");
    if (!r.Get("TIPO_CHAVE").IsNull() && chave.empty())
        return Aviso("O tipo de chave está marcado, necessário informar a chave pix.");
    if (tipo == "02" && rtl::Pos("@", chave) == 0)
        return Erro("O padrão do Tipo Chave E-mail está incorreto\nFavor verificar.");
    if (tipo == "03") {
        const int n = rtl::Length(rtl::Trim(chave));
        if (n != 14 && n != 11)
            return Erro("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar.");
    }
    DoisDigitosTipoConta(r);
    const bool faltaComum = Vazio(r, "TIPO_CHAVE") || Vazio(r, "CHAVE_PIX") || Vazio(r, "FINALIDADE_DOC");
    if (banco == 237 && (faltaComum || Vazio(r, "TIPO_CONTA")))
        return Aviso(
            "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a "
            "modalidade 45.\nFavor Verificar!");
    if (banco == 341 && faltaComum)
        return Aviso(
            "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade "
            "45.\nFavor Verificar!");
    return std::nullopt;
}

Falha ChecaQRCode(const InstructionRecord& r, int banco) {
    DoisDigitosTipoConta(r);
    const bool faltaComum = Vazio(r, "PIX_QRCODE") || Vazio(r, "FINALIDADE_DOC");
    if (banco == 237 && (faltaComum || Vazio(r, "TIPO_CONTA")))
        return Aviso(
            "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
            "47.\nFavor Verificar!");
    if (banco == 341 && faltaComum)
        return Aviso("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\nFavor "
                     "Verificar!");
    return std::nullopt;
}

Falha ChecaInstrucao(const InstructionRecord& r, const InstructionCheckContext& ctx) {
    const int64_t banco = Numero(r, "CODIGO_BANCO_MODALIDADE");
    const int64_t modalidade = Numero(r, "MODALIDADE_PAGAMENTO");
    const std::string modalidadeTexto = Texto(r, "MODALIDADE_PAGAMENTO");
    const auto favorecido = [&] { return ValidaCNPJCPFFavorecido(r, ctx.ValidarCnpjCpf); };

    // 1. By the paying bank.
    Falha f;
    switch (banco) {
    case 237:
        if (modalidade == 45)
            f = ChecaPix(r, 237);
        else if (modalidade == 47)
            f = ChecaQRCode(r, 237);
        if (!f)
            f = favorecido();
        break;
    case 399:
        if (Numero(r, "FINALIDADE_DOC") != 22)
            f = favorecido();
        break;
    case 1:
        if (!Em(modalidade, {11, 16, 17, 18, 21, 22, 23, 24}))
            f = favorecido();
        break;
    case 275:
        if (!Em(modalidade, {16, 17, 18, 22, 23, 24, 25, 26, 27}))
            f = favorecido();
        break;
    case 409:
        if (!Em(modalidade, {5, 6, 7}))
            f = favorecido();
        break;
    case 341:
        if (!Em(modalidade, {16, 17, 18, 19, 22, 25, 27, 28}))
            f = favorecido();
        if (!f && modalidade == 45)
            f = ChecaPix(r, 341);
        else if (!f && modalidade == 47)
            f = ChecaQRCode(r, 341);
        break;
    default:
        break;
    }
    if (f)
        return f;

    // 2. The decoded slip fields.
    if (ctx.SetaValorCampoBoleto)
        ctx.SetaValorCampoBoleto();

    // 3. The instructions may not pay more than the title owes.
    const double base = ctx.TotalBase ? ctx.TotalBase() : 0;
    const double valor = r.Get("VALOR").AsFloat(0);
    const double total = ctx.Editando ? base - ctx.ValorAntigo + valor : base + valor;
    if (ArredondaValor(2, ctx.VALOR_LIQUIDO) < ArredondaValor(2, total))
        return Aviso("O valor a pagar não pode ser maior que o valor do título!", CheckFocus::Valor);

    // 4. A slip's value must be one of the title's.
    const int64_t bancoFornecedor = Numero(r, "CODIGO_BANCO_FORNECEDOR");
    if (bancoFornecedor != 33) {
        const double documento = ArredondaFormatado(r.Get("VALOR_DOCUMENTO").AsFloat(0));
        if (documento > 0 && documento != ArredondaFormatado(ctx.VALOR) &&
            documento != ArredondaFormatado(ctx.VALOR_ABERTO) &&
            documento != ArredondaFormatado(ctx.VALOR_ATUALIZADO))
            return Aviso(
                "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do "
                "Boleto. Verifique!",
                CheckFocus::Modalidade);
    }

    // 5. Bradesco's account digits.
    if (bancoFornecedor == 237 && modalidadeTexto == "31") {
        const std::string conta = Texto(r, "CONTA_CORRENTE_FORNECEDOR");
        if (rtl::Pos(".", conta) > 0 || rtl::Pos("-", conta) > 0)
            return Aviso("Atenção! A Conta Corrente informada(" + conta +
                         ") possui caracteres especiais. Verifique o cadastro de Entidades!");
        r.Set("DIGITO_AGENCIA_FORNECEDOR", DigitoModulo11Peso7(Texto(r, "CODIGO_AGENCIA_FORNECEDOR")));
        r.Set("DIGITO_CONTA_FORNECEDOR", DigitoModulo11Peso7(conta));
    }

    // 6.
    if (r.Get("CODIGO_BANCO_MODALIDADE").IsNull())
        return Erro("É necessário informar o Banco! ");

    // 7. Same-bank rules.
    if (banco == 399) {
        if (Em(modalidadeTexto, {"01", "02", "05", "07", "34", "30"}) && bancoFornecedor != banco)
            return Aviso("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
        if (Em(modalidadeTexto, {"03", "31"}) && bancoFornecedor == banco)
            return Aviso(
                "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
    } else if (banco == 409) {
        if (Em(modalidadeTexto, {"02", "03", "04"}) && bancoFornecedor != 409)
            return Aviso(
                "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.");
    }

    // 8.
    if (banco == 33 && !Em(modalidadeTexto, {"11", "30", "31"}))
        r.Set("CODIGO_BARRA_BOLETO", rtl::Null);

    // 9, 10.
    const auto bancoDoBoleto = [&] {
        if (r.Get("CODIGO_BANCO").IsNull())
            r.Set("CODIGO_BANCO", r.Get("CODIGO_BANCO_MODALIDADE"));
    };
    if (banco == 237 && ctx.leiaute_pagfor == "CNAB 240") {
        bancoDoBoleto();
        if (modalidadeTexto == "11")
            if (auto b = ChecaBoleto(r))
                return b;
    }
    if (banco == 756) {
        if (auto v = favorecido())
            return v;
        bancoDoBoleto();
        if (modalidadeTexto == "11")
            if (auto b = ChecaBoleto(r))
                return b;
        if (modalidadeTexto != "16")
            for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                  "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                r.Set(c, rtl::Null);
    }
    return std::nullopt;
}
