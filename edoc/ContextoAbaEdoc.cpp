#include "edoc/ContextoAbaEdoc.h"

AbaEdocBase::AbaEdocBase(IContextoEdoc& contexto)
    : TF_eDocBase_Components(contexto.Controles()), contexto_(contexto), Nativo(contexto.ManagerNativo()),
      ManagerAPI(&contexto.Servidor()), Q_Parametros(&contexto.Parametros()),
      respostaCancelamento(contexto.RespostaCancelamento()),
      dialogoCancelamento(contexto.DialogoCancelamento()), Height(contexto.Janela().Height),
      vCodigoEmpresa(contexto.CodigoEmpresa()),
      utilizaSistemaMonitoramento(contexto.UtilizaSistemaMonitoramento()) {}
