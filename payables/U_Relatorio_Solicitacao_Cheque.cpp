#include "payables/U_Relatorio_Solicitacao_Cheque.h"

#include "platform/vcl/FormReader.h"

TF_Relatorio_Solicitacao_Cheque* F_Relatorio_Solicitacao_Cheque = nullptr;

namespace {

std::string ListaParametros(size_t chaves) {
    std::string lista;
    for (size_t i = 0; i < chaves; ++i)
        lista += (i ? ", :chave" : ":chave") + std::to_string(i);
    return lista;
}

} // namespace

std::string SolicitacaoChequeSQL(size_t chaves) {
    return "SELECT /*PRG #4043*/ V.*,\n"
           "       V.MORA_DIARIA * TRUNC(SYSDATE - V.DATA_VENCIMENTO) VALOR_MORA,\n"
           "       V.VALOR * V.DESCONTO / 100 VALOR_DESCONTO\n"
           "  FROM DURNA_FIN.V_TITULO_PAGAR V\n"
           " WHERE V.SEQUENCIAL_TITULO_PAGAR IN (" +
           ListaParametros(chaves) +
           ")\n"
           " ORDER BY V.SEQUENCIAL_TITULO_PAGAR";
}

std::string MarcaPedidoChequeSQL(size_t chaves) {
    return "UPDATE /*PRG #4043*/ DURNA_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1\n"
           " WHERE SEQUENCIAL_TITULO_PAGAR IN (" +
           ListaParametros(chaves) + ")";
}

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque(rtl::TComponent* AOwner) : TForm(AOwner) {
    vcl::ReadFormResource(*this, "payables/U_Relatorio_Solicitacao_Cheque.dfm",
                          TF_Relatorio_Solicitacao_Cheque_Components::Fields());
}

void TF_Relatorio_Solicitacao_Cheque::AbreTitulos(const std::vector<rtl::Variant>& chaves) {
    Q_Relatorio->Close();
    Q_Relatorio->SQL().SetText(SolicitacaoChequeSQL(chaves.size()));
    for (size_t i = 0; i < chaves.size(); ++i)
        Q_Relatorio->ParamByName("chave" + std::to_string(i)).SetValue(chaves[i]);
    Q_Relatorio->Open();
}
