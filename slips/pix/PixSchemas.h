#pragma once
// The PIX API resources the provider routines exchange, with their JSON. Amounts are exact decimals
// (four places kept, two sent); a reply is outside input and is read within the parser's limits.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateUtils.h"

enum TACBrPIXStatusCobranca {
    stcNENHUM,
    stcATIVA,
    stcCONCLUIDA,
    stcREMOVIDA_PELO_USUARIO_RECEBEDOR,
    stcREMOVIDA_PELO_PSP
};
std::string StatusCobrancaToString(TACBrPIXStatusCobranca s);
TACBrPIXStatusCobranca StringToStatusCobranca(const std::string& s);

// A payer: the document's digits go to cpf (up to 11) or cnpj.
struct TACBrPIXDevedor {
    std::string cpf, cnpj, nome;
    bool Vazio() const { return cpf.empty() && cnpj.empty() && nome.empty(); }
};

struct TACBrPIXLocation {
    int64_t id = 0;
    std::string txid, location, tipoCob;
    std::string criacao; // as the provider wrote it
};

// The location request: only its kind of charge.
struct TACBrPIXLocSolicitada {
    std::string tipoCob;
};

// An immediate charge as sent.
struct TACBrPIXCobSolicitada {
    int expiracao = 0;
    TACBrPIXDevedor devedor;
    rtl::Currency original;
    bool modalidadeAlteracao = false;
    std::string chave, solicitacaoPagador;
};

struct TACBrPIXPagamento {
    std::string endToEndId, txid;
    rtl::Currency valor;
    rtl::TDateTime horario = 0;
};

// A charge as the provider answers it (immediate or with due date).
struct TACBrPIXCobCompleta {
    std::string txid;
    int revisao = 0;
    TACBrPIXStatusCobranca status = stcNENHUM;
    TACBrPIXLocation loc;
    std::string pixCopiaECola;
    rtl::Currency original;
    std::vector<TACBrPIXPagamento> pix;
    std::string Json; // the reply as read, written again without blanks
};

struct TACBrPIXModalidadeValor {
    int modalidade = 0;
    rtl::Currency valorPerc;
};
struct TACBrPIXDescontoDataFixa {
    rtl::TDateTime data = 0;
    rtl::Currency valorPerc;
};

// A charge with due date as sent.
struct TACBrPIXCobVSolicitada {
    rtl::TDateTime dataDeVencimento = 0;
    int validadeAposVencimento = 0;
    TACBrPIXDevedor devedor;
    rtl::Currency original;
    TACBrPIXModalidadeValor multa, juros, abatimento;
    TACBrPIXModalidadeValor desconto;
    std::vector<TACBrPIXDescontoDataFixa> descontoDataFixa;
    std::string chave, solicitacaoPagador;
};

// A problem of the PIX API (RFC 7807).
struct TACBrPIXProblema {
    std::string type, title, detail, correlationId;
    int status = 0;
    std::vector<std::string> violacoes; // "propriedade: razao"
    void Clear() { *this = {}; }
};

namespace pixjson {
std::string LocSolicitada(const TACBrPIXLocSolicitada& l);
std::string CobSolicitada(const TACBrPIXCobSolicitada& c);
std::string CobVSolicitada(const TACBrPIXCobVSolicitada& c);
std::string CobVRevisadaStatus(TACBrPIXStatusCobranca s);
// The readers raise rtl::Exception on text that is not the resource.
TACBrPIXLocation Location(const std::string& json);
TACBrPIXCobCompleta CobCompleta(const std::string& json);
TACBrPIXProblema Problema(const std::string& json);
// "123.45": the amount rounded half away from zero to the cent.
std::string Valor(rtl::Currency v);
// An amount as the API writes it ("123.45"), exact; raises on anything else.
rtl::Currency LerValor(const std::string& text);
} // namespace pixjson
