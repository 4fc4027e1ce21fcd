#include "notes/ConsultarEventosNFeSQL.h"

namespace ConsultarEventosNFeSQL {

std::string NFe() {
    // One branch per country layout; exactly one of them yields the row.
    auto ramo = [](const char* pais) {
        return std::string("SELECT n.*, nf.emi_cgc cnpj_emit,\n"
                           "       DECODE(n.tipo_documento, 1, 'Saída', 'Entrada') tipo,\n"
                           "       SUBSTR(DURNA_nfe.descricao_situacao(n.situacao), 1, 100) Situacao_nota,\n"
                           "       SUBSTR(DURNA_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) Modo,\n"
                           "       n.numero_protocolo || ' - ' || TO_CHAR(n.data_autorizacao, 'dd/mm/yyyy "
                           "HH24:MI:SS') "
                           "protocolo,\n"
                           "       n.numero_protocolo_cancelamento || ' - ' || TO_CHAR(n.data_cancelamento, "
                           "'dd/mm/yyyy "
                           "HH24:MI:SS') protocolo_cancelamento,\n"
                           "       DURNA_nfe.pkg_nota_fiscal.linha_digitavel_nota(n.sequencial_nota) "
                           "linha_digitavel\n"
                           "  FROM DURNA_NFE.NOTA_FISCAL n\n"
                           "  JOIN DURNA_NFE.VW_NFE2 nf ON n.id_nota_fiscal = nf.id_nota\n"
                           " WHERE n.id_nota_fiscal = :id_nota_fiscal\n"
                           "   AND NVL((SELECT MAX(c.codigo_pais_empresa) FROM DURNA.CONFIG_DURNA c), 0) ") +
               pais + "\n";
    };
    return ramo("= 5860") + "UNION ALL\n" + ramo("<> 5860");
}

const char* const Eventos =
    "select 0 \"check\", e.id_nota_fiscal_eventos, e.id_nota_fiscal, e.handle_edoc, e.data_hora, e.tipo,\n"
    "       e.protocolo, e.situacao, e.motivo, e.xml\n"
    "  from DURNA_nfe.nota_fiscal_eventos e\n"
    " where e.id_nota_fiscal = :id_nota_fiscal\n"
    " order by e.id_nota_fiscal_eventos";

const char* const Parametros =
    "select p.xml_usuario, lower(p.xml_host) xml_host, p.xml_porta, p.xml_grupo, p.xml_senha,\n"
    "       p.edoc_serie_scan, p.edoc_motivos_contingencia, p.edoc_delimitador,\n"
    "       DURNA.so_numero(e.cgc) cnpj, p.identificacao_ambiente_nfe, uf.fuso_horario, e.uf\n"
    "  from DURNA_NFE.PARAMETROS p\n"
    "  join DURNA_FIS.EMPRESA e on e.codigo_empresa = p.codigo_empresa\n"
    "  join DURNA_MAT.ESTADO uf on uf.uf = e.uf\n"
    " where p.codigo_empresa = decode(:codigo_empresa, 0, DURNA.pkg_DURNA.get_empresa, :codigo_empresa)";

const char* const EventosDoProtocolo = "select count(1) n from DURNA_nfe.nota_fiscal_eventos "
                                       " where id_nota_fiscal = :id_nota_fiscal and protocolo = :protocolo ";
const char* const EventosDoHandle =
    "select count(1) n from DURNA_nfe.nota_fiscal_eventos "
    " where id_nota_fiscal = :id_nota_fiscal \n   and handle_edoc = :handle_edoc ";

const char* const InsereEvento =
    "INSERT INTO DURNA_NFE.NOTA_FISCAL_EVENTOS (ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL, HANDLE_EDOC, "
    "DATA_HORA,"
    " TIPO, PROTOCOLO, SITUACAO, MOTIVO, XML) VALUES (:id, :id_nota_fiscal, :handle_edoc, :data_hora, :tipo,"
    " :protocolo, :situacao, :motivo, :xml)";

} // namespace ConsultarEventosNFeSQL
