/*
 * Decides whether a bank account can still issue slip numbers and warns when they run low. One
 * query fetches the counter and the range limit, a decision step without database access turns
 * that row into a flag and a text, and the reading function shows the text and returns the flag.
 * The counter is only read here, never advanced.
 */
#include "slips/window/U_FaixaNossoNumero.h"

#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "slips/window/U_MensagemNossoNumero.h"

namespace {

// A missing numbering type counts as 'B', which takes the bank's counter; 'C' takes the account's,
// and any other type yields NULL.
constexpr const char* kSqlFaixaNossoNumero =
    "SELECT /*PRG# 4405*/ NVL(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO,\n"
    "       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', NVL(B.NUMERO_BOLETO, 0),\n"
    "              'C', NVL(C.NUMERO_BOLETO, 0), NULL) NUMERO_BOLETO,\n"
    "       B.NOME NOME_BANCO,\n"
    "       C.NUMERO_CONTA || '-' || C.DIGITO || '(' || C.NOME || ')' NOME_CONTA,\n"
    "       C.NOSSO_NUMERO_INI, C.NOSSO_NUMERO_FIM, C.FLAG_MENSAGEM, C.QUANTIDADE_RESTA_MSG\n"
    "  FROM DURNA_FIN.BANCO B, DURNA_FIN.AGENCIA A, DURNA_FIN.CONTA_CORRENTE C\n"
    " WHERE A.CODIGO_BANCO = B.CODIGO_BANCO\n"
    "   AND C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA\n"
    "   AND B.CODIGO_BANCO = :CODIGO_BANCO\n"
    "   AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_NUMERO_CONTA";

std::string mensagemFaixa(const std::string& situacao, double proximo, const TLinhaBoleto& conta) {
    const std::string cr = "\r";
    return "A faixa de nosso-número " + situacao + cr + "Nosso-Número: " + cr + " Atual  -> " +
           rtl::FloatToStr(proximo) + cr + " Limite -> " + conta.Texto("NOSSO_NUMERO_FIM") + cr + cr +
           "Entre em contato com o Banco " + conta.Texto("NOME_BANCO") + ", para obter uma nova faixa.";
}

} // namespace

TAvisoFaixaNossoNumero AvaliarFaixaNossoNumero(const TLinhaBoleto& conta) {
    TAvisoFaixaNossoNumero r;
    // An account without an end of range has no limit to check, so it gives neither flag nor
    // warning.
    if (conta["NOSSO_NUMERO_FIM"].IsNull())
        return r;
    const double fim = conta.Numero("NOSSO_NUMERO_FIM");
    const double proximo = conta.Numero("NUMERO_BOLETO") + 1;
    const bool noBanco = conta.Texto("TIPO_NUMERACAO_BOLETO") == "B";
    const std::string daConta = noBanco ? "" : "da conta corrente " + conta.Texto("NOME_CONTA") + " ";
    // With an end of 1000, a counter of 999 makes the next number 1000: the warning appears, but
    // that last number may still be used. A counter of 1000 makes it 1001, and only then is the
    // range exhausted.
    if (proximo >= fim) {
        r.Esgotada = proximo > fim;
        r.Mensagem = mensagemFaixa(daConta + "acabou!", proximo, conta);
    } else if (!conta["QUANTIDADE_RESTA_MSG"].IsNull() &&
               conta.Numero("NUMERO_BOLETO") + conta.Numero("QUANTIDADE_RESTA_MSG") >= fim &&
               conta.Numero("FLAG_MENSAGEM") == 1) {
        // Early notice, given only when FLAG_MENSAGEM is 1: with an end of 1000 and a margin of 50
        // it starts at counter 950.
        r.Mensagem = mensagemFaixa("atual " + daConta + "está acabando!!", proximo, conta);
    }
    return r;
}

bool VerificarFaixaNossoNumero(const rtl::Variant& Banco, const rtl::Variant& SequencialConta,
                               const std::function<void(const std::string&)>& Exibir) {
    bool esgotada = false;
    try {
        auto q = std::make_unique<db::TQuery>(nullptr);
        q->SetDatabaseName("Data_Base");
        q->SQL().Add(kSqlFaixaNossoNumero);
        q->ParamByName("CODIGO_BANCO").SetAsFloat(Banco.AsFloat());
        q->ParamByName("SEQ_NUMERO_CONTA").SetAsFloat(SequencialConta.AsFloat());
        q->Open();
        if (q->Eof())
            return false;
        const TAvisoFaixaNossoNumero aviso = AvaliarFaixaNossoNumero(LinhaDoDataSet(*q));
        // Stored before the message is shown, so an rtl::Exception raised while showing it does
        // not lose the exhausted result.
        esgotada = aviso.Esgotada;
        if (!aviso.Mensagem.empty())
            Exibir ? Exibir(aviso.Mensagem) : ExibirMensagemNossoNumero(aviso.Mensagem);
    } catch (const rtl::Exception&) {
        // The check only warns: its own failure must not stop the slip.
    }
    return esgotada;
}
