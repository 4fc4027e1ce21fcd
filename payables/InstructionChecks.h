#pragma once
// The checks an instruction row passes before it is posted, in their order, with the columns they
// normalise on the way. They read and write the row through two accessors, so that the title form runs
// them on its instruction query and tests on a plain record.
#include <functional>
#include <optional>
#include <string>

#include "platform/rtl/Variant.h"

struct InstructionRecord {
    std::function<rtl::Variant(const std::string&)> Get;
    std::function<void(const std::string&, const rtl::Variant&)> Set;
};

enum class CheckKind { Warning, Error };
// The control of the instruction form that takes the focus after the message.
enum class CheckFocus { None, Valor, Modalidade };

struct CheckFailure {
    std::string Mensagem;
    CheckKind Tipo = CheckKind::Warning;
    CheckFocus Foco = CheckFocus::None;
};

struct InstructionCheckContext {
    bool ValidarCnpjCpf = false; // the setting validar_cnpj_cpf is 1
    bool Editando = false;       // edit state (else insert)
    double ValorAntigo = 0;      // the row's stored VALOR, in edit state
    // VALOR_TOTAL - VALOR_MODALIDADE_BAIXADA of the title's saved instructions, read when asked.
    std::function<double()> TotalBase;
    double VALOR_LIQUIDO = 0, VALOR = 0, VALOR_ABERTO = 0, VALOR_ATUALIZADO = 0; // the title's
    std::string leiaute_pagfor;
    // Copies the decoded slip fields into the row; empty when the instruction form does not exist.
    std::function<void()> SetaValorCampoBoleto;
};

// The favoured party's CNPJ or CPF, when the setting asks for it.
std::optional<CheckFailure> ValidaCNPJCPFFavorecido(const InstructionRecord& r, bool validar);
// The PIX key checks of modality 45 and the QR-code checks of 47 for banks 237 and 341.
std::optional<CheckFailure> ChecaPix(const InstructionRecord& r, int banco);
std::optional<CheckFailure> ChecaQRCode(const InstructionRecord& r, int banco);
// Every check before post, in order; the first failure ends them.
std::optional<CheckFailure> ChecaInstrucao(const InstructionRecord& r, const InstructionCheckContext& ctx);
