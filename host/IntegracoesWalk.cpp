// notas-integracoes --database FILE [--api ID=URL]... [--nota N] [--pedido N]: walks the outside-service
// integrations as the managers use them: posts the reclassification of an incoming note to the webhook
// receiver, creates a card payment link for a sales order, reads its payment, checks it by the checkout
// order number and captures it, then prints each answer and what the database holds afterwards (the order,
// its card history and the registry's log rows). --api points a registry API at an address (a stand-in's:
// notas-standin webhook, notas-standin checkout).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "frame/U_DataModule_Library.h"
#include "hostdb/DemoIntegracoes.h"
#include "hostdb/HostDatabase.h"
#include "integrations/checkout/Cielo_API_Checkout.h"
#include "integrations/registry/ServicosIntegracao.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"
#include "startup/StartUp.h"

namespace {

constexpr const char* kUsoIntegracoes =
    "uso: notas-integracoes --database ARQUIVO [--api ID=URL]... [--nota N] [--pedido N]\n";

bool numeroIntegracoes(const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

void imprimeIntegracoes(const char* titulo, const std::string& sql, const std::string& chave = "") {
    std::printf("%s\n", titulo);
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    if (!chave.empty())
        q.ParamByName("chave").SetAsString(chave);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        std::string linha;
        for (int i = 0; i < q.FieldCount(); ++i)
            linha += (i ? " | " : "  ") + q.Fields()[i]->AsString();
        std::printf("%s\n", linha.c_str());
    }
}

void respostaIntegracoes(const char* passo, const std::string& resultado, const std::string& json = "") {
    std::printf("%s: %s\n", passo, resultado.c_str());
    if (!json.empty())
        std::printf("  resposta: %s\n", json.c_str());
}

} // namespace

int main(int argc, char** argv) {
    std::string banco, nota = std::to_string(hostdb::kNotaReclassificacaoDemo),
                       pedido = std::to_string(hostdb::kPedidoCartaoDemo);
    std::vector<std::pair<std::string, std::string>> apis;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const std::string v = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--database" && !v.empty())
            banco = v;
        else if (a == "--nota" && numeroIntegracoes(v))
            nota = v;
        else if (a == "--pedido" && numeroIntegracoes(v))
            pedido = v;
        else if (a == "--api" && v.find('=') != std::string::npos &&
                 numeroIntegracoes(v.substr(0, v.find('='))))
            apis.emplace_back(v.substr(0, v.find('=')), v.substr(v.find('=') + 1));
        else {
            std::fputs(kUsoIntegracoes, stderr);
            return 2;
        }
        ++i;
    }
    if (banco.empty()) {
        std::fputs(kUsoIntegracoes, stderr);
        return 2;
    }
    try {
        startup::StartUp();
        hostdb::HostOptions opcoes;
        opcoes.path = banco;
        opcoes.create = false;
        auto conexao = hostdb::OpenHostDatabase(opcoes);
        vcl::THeadless ui;
        ui.OnFailure = [](const std::string& m) {
            std::fprintf(stderr, "mensagem inesperada: %s\n", m.c_str());
        };
        vcl::CreateForm(vcl::Application, DataModule_Library);
        DataModule_Library->Database1->SetHandle(conexao->Handle());
        for (const auto& [id, url] : apis)
            DataModule_Library->Database1->Execute(
                "UPDATE DURNA_MAT.INTEGRACAO_API SET URL = :url WHERE ID_INTEGRACAO_API = :id",
                {{"url", rtl::Variant(url)}, {"id", rtl::Variant(std::stoll(id))}});
        imprimeIntegracoes("registro (api | nome | endereço):",
                           "SELECT ID_INTEGRACAO_API, NOME, URL FROM DURNA_MAT.INTEGRACAO_API ORDER BY 1");

        respostaIntegracoes(("reclassificação da nota " + nota).c_str(),
                            CriaReclassificacao()->Post_Reclassificacao(nota, "I", "NF", "N"));

        TCieloCheckout cielo;
        std::string json;
        respostaIntegracoes("criação do link", cielo.CriarLinkPagamento(pedido, json), json);
        respostaIntegracoes("consulta dos pagamentos do link", cielo.ConsultarPagamentoIDLink(pedido, json),
                            json);
        auto checkout = CriaCieloCheckout();
        respostaIntegracoes("consulta pelo número do pedido no checkout",
                            checkout->ConsultarPagamentoCheckoutOrderNumber(pedido, json), json);
        respostaIntegracoes("captura", checkout->CapturarTransacao(pedido, json), json);

        imprimeIntegracoes(
            "pedido (pedido | link | endereço | pedido no checkout | situação | cartão):",
            "SELECT SEQUENCIAL_PEDIDO, ID_LINK, URL_LINK, ORDER_NUMBER_LINK, SITUACAO, CARTAO_SITUACAO "
            "FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :chave",
            pedido);
        imprimeIntegracoes(
            "histórico do cartão (operação | valor | status | bandeira):",
            "SELECT OPERACAO, VALOR, STATUS, BANDEIRA FROM DURNA_VEN.HISTORICO_TRANSACAO_CARTAO "
            "WHERE SEQUENCIAL_PEDIDO = :chave ORDER BY ID_HISTORICO_TRANSACAO_CARTAO",
            pedido);
        imprimeIntegracoes(
            "log da integração (id | recurso | operação | chave | situação | pendente):",
            "SELECT L.ID_INTEGRACAO_LOG, R.NOME_RECURSO, L.IDENTIFICADOR, L.CHAVE, L.SITUACAO, "
            "L.RESOLVE_INTEGRACAO FROM DURNA_MAT.INTEGRACAO_LOG L JOIN DURNA_MAT.INTEGRACAO_RECURSO R "
            "ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO ORDER BY 1");
        checkout.reset();
        DataModule_Library->Database1->SetHandle(nullptr);
        // Before the statics go: the data module wipes the secrets it remembered.
        vcl::FreeAndNil(DataModule_Library);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-integracoes: %s\n", e.what());
        return 1;
    }
}
