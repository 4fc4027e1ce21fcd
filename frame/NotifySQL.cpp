#include "frame/NotifySQL.h"

#include "platform/rtl/SysUtils.h"

namespace NotifySQL {

const char* const kInsereNotificacao =
    "INSERT INTO DURNA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, "
    "TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) "
    "VALUES (:id_notificacao, :id_processo, SYSDATE, TRIM(USER), 'E', :remetente, :destinatario, :assunto, "
    ":mensagem, 0, :tabela, :chave, :codigo_empresa)";
const char* const kInsereAnexo =
    "INSERT INTO DURNA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO) "
    "VALUES (:id_anexo, :id_notificacao, :anexo, :nome_arquivo)";
const char* const kRemetentes =
    "SELECT 1 ORDEM, P.REMETENTE_DEFAULT EMAIL FROM DURNA.PROCESSO_NOTIFICACAO P "
    " WHERE P.ID_PROCESSO_NOTIFICACAO = :id_processo AND P.REMETENTE_DEFAULT IS NOT NULL "
    "UNION ALL "
    "SELECT 2 ORDEM, EE.EMAIL FROM DURNA_RH.FUNCIONARIO F "
    "  JOIN DURNA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = F.ID_ENTIDADE "
    " WHERE TRIM(F.USERNAME) = TRIM(USER) "
    "ORDER BY 1";
const char* const kEmailsDoTipo =
    "SELECT EMAIL FROM DURNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :id_entidade "
    "AND (:tipo IS NULL OR TIPO = :tipo) ORDER BY ROWID";
const char* const kExisteEmail =
    "SELECT COUNT(1) N FROM DURNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :id_entidade "
    "AND TIPO = :tipo AND LOWER(EMAIL) = :email";
const char* const kInsereEmail = "BEGIN INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) "
                                 "VALUES (:id_entidade, :tipo, :email); COMMIT; END;";
const char* const kModelo =
    "SELECT A.ID_AUTO_TEXTO \"Código\", A.ASSUNTO \"Assunto\", A.MENSAGEM \"Mensagem\" "
    "FROM DURNA.AUTO_TEXTO A WHERE A.ID_PROCESSO_NOTIFICACAO = ";
const char* const kModeloPorCodigo =
    "SELECT ASSUNTO, MENSAGEM FROM DURNA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :id_auto_texto";
const char* const kOutrosEmails =
    "SELECT EE.EMAIL \"Email\", EE.TIPO \"Tipo de Email\" FROM DURNA_VEN.ENTIDADE_EMAIL EE "
    "WHERE EE.ID_ENTIDADE = ";

std::string Destinatarios(const std::vector<double>& ids) {
    std::string sql;
    for (size_t i = 0; i < ids.size(); ++i)
        sql += std::string(sql.empty() ? "" : " UNION ALL ") +
               "SELECT 1 SEL, E.CODIGO_ENTIDADE CODIGO, E.NOME, E.ID_ENTIDADE, CAST(NULL AS VARCHAR2(4000)) "
               "EMAIL, " +
               std::to_string(i) +
               " ORDEM FROM DURNA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = " + rtl::FloatToStr(ids[i]);
    if (sql.empty())
        sql = "SELECT 1 SEL, E.CODIGO_ENTIDADE CODIGO, E.NOME, E.ID_ENTIDADE, CAST(NULL AS VARCHAR2(4000)) "
              "EMAIL, "
              "0 ORDEM FROM DURNA_VEN.ENTIDADE E WHERE 1 = 0";
    return "SELECT * FROM (" + sql + ") ORDER BY ORDEM";
}

} // namespace NotifySQL
