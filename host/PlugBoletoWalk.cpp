// notas-plugboleto --database FILE [--titles N,N,...]: sends the demo receivables' slips to the PlugBoleto
// slip service of the settings file ([PlugBoleto]; notas-standin plugboleto stands in for it), fetches
// their printed PDFs and stores them, and prints the progress log and what the database holds afterwards,
// so a walk sees each title's integration id, stored slip and log row.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>

#include "frame/U_DataModule_Library.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"
#include "slips/service/U_PlugBoleto.h"
#include "startup/StartUp.h"

namespace {

constexpr const char* kUso = "uso: notas-plugboleto --database ARQUIVO [--titles N,N,...]\n";

// The receivables with what the slip service maps, as the managers' slip parameters give them.
std::string consultaTitulos(const std::string& titulos) {
    return "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.ID_INTEGRACAO_PLUGBOLETO, T.VALOR,"
           " NVL(T.NUMERO_TITULO_BANCO, T.NUMERO_TITULO) NUMERO_TITULO_BANCO, T.NUMERO_TITULO,"
           " T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.MULTA, T.ID_ESPECIE_COBRANCA,"
           " CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,"
           " CC.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, LPAD(T.CODIGO_BANCO, 3, '0') CODIGO_BANCO,"
           " NVL(CC.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO, CC.ACEITE_COBRANCA,"
           " DURNA.SO_NUMERO(CL.CGC) CNPJ_CLIENTE, CL.RAZAO_SOCIAL NOME_CLIENTE, CL.NUMERO "
           "ENDERECO_NUMERO_PLUGBOLETO,"
           " CL.BAIRRO, DURNA.SO_NUMERO(CL.CEP) CEP, CL.CIDADE, CL.UF, DURNA.SO_NUMERO(E.CGC) CNPJ,"
           " NVL(H.HOMOLOGADO, 0) conta_homologada, 0 certificado_boleto_dias_aviso,"
           " CAST(NULL AS DATE) certificado_boleto_vencimento"
           " FROM DURNA_FIN.TITULO_RECEBER T"
           " JOIN DURNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"
           " JOIN DURNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
           " JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
           " LEFT JOIN DURNA_FIN.HOMOLOGACAO_BOLETO H ON H.SEQUENCIAL_CONTA_CORRENTE = "
           "CC.SEQUENCIAL_CONTA_CORRENTE"
           " AND H.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"
           " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (" +
           titulos + ") ORDER BY T.SEQUENCIAL_TITULO_RECEBER";
}

bool listaDeNumeros(const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789,") == std::string::npos && t.front() != ',' &&
           t.back() != ',' && t.find(",,") == std::string::npos;
}

void imprimir(const char* titulo, const std::string& sql) {
    std::printf("%s\n", titulo);
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        std::string linha;
        for (int i = 0; i < q.FieldCount(); ++i)
            linha += (i ? " | " : "  ") + q.Fields()[i]->AsString();
        std::printf("%s\n", linha.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string banco, titulos = "80201,80202,80203,80204";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--database" && i + 1 < argc)
            banco = argv[++i];
        else if (a == "--titles" && i + 1 < argc)
            titulos = argv[++i];
        else {
            std::fputs(kUso, stderr);
            return 2;
        }
    }
    if (banco.empty() || !listaDeNumeros(titulos)) {
        std::fputs(kUso, stderr);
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

        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(consultaTitulos(titulos));
        q.Open();
        vcl::TRichEdit log(nullptr);
        EnviarLoteBoletosPlugBoleto(q, nullptr, &log);
        q.Close();
        q.Open();
        GerarPDFBoletoPlugBoleto(q, "GESTAO_VENDAS", "E-DOC", "", &log);
        std::printf("log:\n");
        for (int i = 0; i < log.Lines->Count(); ++i)
            std::printf("  %s\n", log.Lines->Get(i).c_str());
        imprimir("titulos (titulo | id no PlugBoleto | tipo de remessa):",
                 "SELECT SEQUENCIAL_TITULO_RECEBER, ID_INTEGRACAO_PLUGBOLETO, TIPO_REMESSA FROM "
                 "DURNA_FIN.TITULO_RECEBER"
                 " WHERE SEQUENCIAL_TITULO_RECEBER IN (" +
                     titulos + ") ORDER BY 1");
        imprimir("boletos guardados (titulo | arquivo | bytes | origem):",
                 "SELECT SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, LENGTH(BOLETO_IMPRESSO), ORIGEM"
                 " FROM DURNA_FIN.TITULO_RECEBER_BOLETO ORDER BY 1, 2");
        imprimir("chamadas (titulo | resultado | mensagem):",
                 "SELECT SEQUENCIAL_TITULO_RECEBER, RESULTADO, MENSAGEM FROM DURNA_FIN.HISTORICO_PLUGBOLETO"
                 " ORDER BY ID_HISTORICO_PLUGBOLETO");
        DataModule_Library->Database1->SetHandle(nullptr);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-plugboleto: %s\n", e.what());
        return 1;
    }
}
