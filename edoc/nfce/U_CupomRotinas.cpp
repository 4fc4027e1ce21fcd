#include "edoc/nfce/U_CupomRotinas.h"

#include "platform/rtl/SysUtils.h"

TDM_PontoVenda* DM_PontoVenda = nullptr;

namespace {

db::TFDConnection& ConexaoPDV() {
    if (!DM_PontoVenda || !DM_PontoVenda->FDConnection)
        throw rtl::Exception(TextosCupom::kSemConexaoPDV);
    return *DM_PontoVenda->FDConnection;
}

} // namespace

double empresaDoCupom(double id_cupom) {
    return ConexaoPDV()
        .ExecSQLScalar("SELECT C.CODIGO_EMPRESA FROM DURNA_PDV.CUPOM C WHERE C.ID_CUPOM = :ID_CUPOM",
                       {rtl::Variant(id_cupom)})
        .AsFloat(0);
}

std::string modeloDocumentoCupom(double id_cupom) {
    return ConexaoPDV()
        .ExecSQLScalar("SELECT M.CODIGO FROM DURNA_PDV.CUPOM C"
                       " JOIN DURNA_PDV.MODELO_DOCUMENTO_EFD M"
                       " ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD"
                       " WHERE C.ID_CUPOM = :ID_CUPOM",
                       {rtl::Variant(id_cupom)})
        .AsString();
}

rtl::TDateTime dataVigenciaNotaTecnicaPDV(const std::string& codigo, const std::string& modelo,
                                          const std::string& ambiente, double versao, double empresa) {
    return ConexaoPDV()
        .ExecSQLScalar("SELECT DURNA_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO,"
                       " :VERSAO, :AMBIENTE) DATA_VIGENCIA FROM DUAL",
                       {rtl::Variant(codigo), rtl::Variant(empresa), rtl::Variant(modelo),
                        rtl::Variant(versao), rtl::Variant(ambiente)})
        .AsDateTime();
}
