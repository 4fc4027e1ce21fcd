#include "hostdb/DemoImpressao.h"

#include <string>

#include "hostdb/DemoEdocListas.h"
#include "hostdb/routines/Query.h"

namespace hostdb {

const char* const kModeloNotaDemo = R"(object Nota: TQuickRep
  DataSet = RBpp_ItemNota
  ReportTitle = 'Nota Fiscal'
  Page.Width = 180
  Page.Length = 180
  Page.LeftMargin = 8
  Page.RightMargin = 8
  Page.TopMargin = 8
  Page.BottomMargin = 8
  object Cabecalho: TQRBand
    BandType = rbTitle
    Height = 96
    object Numero: TQRDBText
      Left = 480
      Top = 4
      Width = 120
      DataSet = RBpp_NotaFiscal
      DataField = 'NUMERO_DOCUMENTO'
    end
    object Emissao: TQRDBText
      Left = 480
      Top = 24
      Width = 120
      DataSet = RBpp_NotaFiscal
      DataField = 'DATA_EMISSAO'
    end
    object Destinatario: TQRDBText
      Left = 0
      Top = 52
      Width = 380
      DataSet = RBpp_NotaFiscal
      DataField = 'NOME_DESTINATARIO'
    end
    object Documento: TQRDBText
      Left = 400
      Top = 52
      Width = 200
      DataSet = RBpp_NotaFiscal
      DataField = 'CNPJ_CPF_DESTINATARIO'
    end
  end
  object Itens: TQRBand
    BandType = rbDetail
    Height = 18
    object Produto: TQRDBText
      Left = 0
      Width = 90
      DataSet = RBpp_ItemNota
      DataField = 'CODIGO_PRODUTO'
    end
    object Descricao: TQRDBText
      Left = 96
      Width = 260
      DataSet = RBpp_ItemNota
      DataField = 'DESCRICAO'
    end
    object Quantidade: TQRDBText
      Left = 360
      Width = 80
      Alignment = taRightJustify
      DataSet = RBpp_ItemNota
      DataField = 'QUANTIDADE'
    end
    object ValorItem: TQRDBText
      Left = 520
      Width = 80
      Alignment = taRightJustify
      DataSet = RBpp_ItemNota
      DataField = 'VALOR_TOTAL'
    end
  end
  object Rodape: TQRBand
    BandType = rbSummary
    Height = 24
    object Total: TQRDBText
      Left = 520
      Top = 4
      Width = 80
      Alignment = taRightJustify
      DataSet = RBpp_NotaFiscal
      DataField = 'VALOR_TOTAL_NOTA'
    end
  end
end
)";

using db::driver::Connection;
using rtl::Variant;

void FillDemoImpressao(Connection& conn) {
    const char* campos[][2] = {{"NUMERO_NOTA", "Nota"},       {"DATA_EMISSAO", "Data Emissão"},
                               {"CODIGO_PRODUTO", "Produto"}, {"DESCRICAO_PRODUTO", "Descrição"},
                               {"QUANTIDADE", "Quantidade"},  {"VALOR_TOTAL", "Valor"},
                               {"NUMERO_PEDIDO", "Pedido"},   {"TEXTO_FIXO", "Texto Fixo Remetente"}};
    const char* mascaras[] = {"000000",      "dd/mm/yyyy", "XXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXX",
                              "0000000,000", "0000000,00", "99999999",   "DEMO"};
    int id = 0;
    for (const auto& c : campos)
        conn.Execute("INSERT INTO DURNA_VEN.EXP_EXPEDICAO_CAMPOS_DISP (ID_CAMPO_DISP, CAMPO, DESCRICAO)"
                     " VALUES (:I, :C, :D)",
                     {{"I", ++id}, {"C", std::string(c[0])}, {"D", std::string(c[1])}});
    int layout = 0;
    for (const char* formato : {"P", "F", "I", "T", "E", "J"}) {
        ++layout;
        conn.Execute(
            "INSERT INTO DURNA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, ATIVO,"
            " EXPEDICAO, FORMATO) VALUES (:L, :D, 1, 1, :F)",
            {{"L", layout}, {"D", std::string("Expedição ") + formato}, {"F", std::string(formato)}});
        for (int c = 1; c <= id; ++c)
            conn.Execute(
                "INSERT INTO DURNA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS,"
                " ID_LAYOUT_ARQUIVO_EXP_REC, ID_CAMPO_DISP, ORDEM, FORMATO) VALUES (:K, :L, :C, :C, :M)",
                {{"K", layout * 100 + c}, {"L", layout}, {"C", c}, {"M", std::string(mascaras[c - 1])}});
    }
    const Variant destinatario = detail::FirstValue(conn, "SELECT MIN(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE");
    const Variant cliente =
        detail::FirstValue(conn, "SELECT MIN(CODIGO_CLIENTE) FROM DURNA_FIN.CLIENTE WHERE ID_ENTIDADE = :E",
                           {{"E", destinatario}});
    if (cliente.IsNull())
        conn.Execute("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE,"
                     " ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, ID_LAYOUT_ARQUIVO_EXP_REC)"
                     " VALUES (9001, 'Destinatário demo', :E, 1, 1)",
                     {{"E", destinatario}});
    else
        conn.Execute(
            "UPDATE DURNA_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1, ID_LAYOUT_ARQUIVO_EXP_REC = 1"
            " WHERE CODIGO_CLIENTE = :C",
            {{"C", cliente}});
    conn.Execute(
        "INSERT INTO DURNA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)"
        " SELECT 7, 'Arquivo de expedição', 'expedicao@empresa-demo.com.br' FROM DUAL WHERE NOT EXISTS"
        " (SELECT 1 FROM DURNA.PROCESSO_NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 7)");
    conn.Execute("INSERT INTO DURNA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)"
                 " SELECT NVL(MAX(ID_AUTO_TEXTO), 0) + 1, 7, 'Expedição do pedido <NUMERO_PEDIDO>',"
                 " 'Segue em anexo o arquivo de expedição do pedido <NUMERO_PEDIDO>.' FROM DURNA.AUTO_TEXTO");
    conn.Execute("UPDATE DURNA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL ="
                 " (SELECT MAX(ID_AUTO_TEXTO) FROM DURNA.AUTO_TEXTO) WHERE CODIGO_EMPRESA = 1");
    // The load list's notes each get one item of shipment data.
    conn.Execute(
        "INSERT INTO DURNA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIA, CODIGO_PRODUTO, DESCRICAO,"
        " UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL)"
        " SELECT DURNA_NFE.SQ_ITEM_NOTA.NEXTVAL, NS.ID_NOTA_FISCAL, 1, 'CB-100', 'Carne bovina resfriada',"
        " 'KG', 480.5, 2.6, 1249.30 FROM DURNA_MAT.NOTA_SAIDA NS JOIN DURNA_VEN.PEDIDO P"
        " ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO WHERE P.SEQUENCIAL_ROMANEIO = :R"
        " AND NOT EXISTS (SELECT 1 FROM DURNA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL)",
        {{"R", kRomaneioDemo}});
    conn.Execute("INSERT INTO DURNA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT)"
                 " VALUES (1, 'Nota formulário demo', :L)",
                 {{"L", std::string(kModeloNotaDemo)}});
    conn.Execute("INSERT INTO DURNA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
                 " ID_LAYOUT_NOTA_FISCAL) VALUES (95, 'Venda em formulário', 1)");
    // The documents of the load list's notes: the first charged by trade bill, the others by slip, each
    // with an open receivable title; the standard duplicate layout; the printers the server offers.
    conn.Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET TIPO_COBRANCA = CASE WHEN SEQUENCIAL_NOTA_SAIDA ="
                 " (SELECT MIN(NS.SEQUENCIAL_NOTA_SAIDA) FROM DURNA_MAT.NOTA_SAIDA NS JOIN DURNA_VEN.PEDIDO P"
                 " ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO WHERE P.SEQUENCIAL_ROMANEIO = :R) THEN 'CA'"
                 " ELSE 'BO' END WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM DURNA_VEN.PEDIDO"
                 " WHERE SEQUENCIAL_ROMANEIO = :R)",
                 {{"R", kRomaneioDemo}});
    conn.Execute("INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR,"
                 " DATA_VENCIMENTO, SEQUENCIAL_NOTA_SAIDA, TIPO_COBRANCA)"
                 " SELECT 80000 + NS.SEQUENCIAL_NOTA_SAIDA, NS.CODIGO_EMPRESA, 1249.30, DATE '2026-02-20',"
                 " NS.SEQUENCIAL_NOTA_SAIDA, NS.TIPO_COBRANCA FROM DURNA_MAT.NOTA_SAIDA NS"
                 " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
                 " WHERE P.SEQUENCIAL_ROMANEIO = :R AND NS.SEQUENCIAL_NOTA_SAIDA IS NOT NULL",
                 {{"R", kRomaneioDemo}});
    conn.Execute("UPDATE DURNA.CONFIG_DURNA SET IMPRIME_DUPLICATA = 'PADRAO'");
    conn.Execute("UPDATE DURNA_NFE.PARAMETROS SET IMPRESSORAS_EDOC = 'Impressora Padrão eDoc;Laser Expedição;"
                 "Fiscal' WHERE CODIGO_EMPRESA = 1 AND IMPRESSORAS_EDOC IS NULL");
}

} // namespace hostdb
