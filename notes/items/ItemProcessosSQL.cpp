/*
 * Both texts join process, suspension and indicator with inner joins, so a suspension whose
 * process or indicator code has no match does not appear. The process type is translated in the
 * SQL: 1 and 2 get a word, and another code comes out null.
 */
#include "notes/items/ItemProcessosSQL.h"

namespace ItemProcessosSQL {

// Every registered suspension, of any company.
const char* const PesquisaProcesso =
    " select s.id_reinf_processo_suspensao \"ID\", r.numero_processo \"Numero Processo\",\n"
    "        i.descricao \"Indicativo Suspensão\",\n"
    "        DECODE(r.codigo_tipo_processo, 1, 'Administrativo', 2, 'Judicial') \"Tipo Processo\",\n"
    "        r.inicio_validade \"Inicio Validade\", r.fim_validade \"Fim Validade\"\n"
    "   from DURNA_FIS.reinf_processo r, DURNA_FIS.reinf_processo_suspensao s,\n"
    "        DURNA_FIS.v_reinf_indicativo_suspensao i\n"
    "  where r.id_reinf_processo = s.id_reinf_processo\n"
    "    and s.codigo_indicativo_suspensao = i.codigo";

// Bound by the suspension's id, not the process's: one process may have several suspensions, and
// the joins bring in the one process and the indicator text that belong to the chosen one.
const char* const ProcessoEscolhido =
    "SELECT r.numero_processo, \n"
    "       r.codigo_tipo_processo, \n"
    "       DECODE(r.codigo_tipo_processo,1,'Administrativo',2,'Judicial') descricao_tipo_processo, \n"
    "       a.codigo_suspensao, \n"
    "       a.codigo_indicativo_suspensao, \n"
    "       s.descricao descricao_indicativo_suspensao, \n"
    "       a.data_decisao \n"
    "  FROM DURNA_FIS.reinf_processo r, \n"
    "       DURNA_FIS.reinf_processo_suspensao a, \n"
    "       DURNA_FIS.v_reinf_indicativo_suspensao s \n"
    " WHERE r.id_reinf_processo = a.id_reinf_processo \n"
    "   AND a.codigo_indicativo_suspensao = s.codigo \n"
    "   AND a.id_reinf_processo_suspensao = :id_reinf_processo_suspensao ";

} // namespace ItemProcessosSQL
