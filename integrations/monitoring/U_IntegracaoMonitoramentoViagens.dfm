object F_IntegracaoMonitoramentoViagens: TF_IntegracaoMonitoramentoViagens
  Width = 825
  Height = 507
  Caption = 'Integração Monioramento de Viagem'
  Color = clWhite
  Font.Name = 'Tahoma'
  Font.Size = 8
  Position = poDesktopCenter
  object restClient: TRESTClient
  end
  object restRequest: TRESTRequest
  end
  object restResponse: TRESTResponse
  end
  object HTTPBasicAuthenticator: THTTPBasicAuthenticator
  end
  object OAuth2Authenticator: TOAuth2Authenticator
  end
  object Q_Parametros: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ParametrosIntegracao: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ValidaToken: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ValidaStatusRomaneio: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ValidaRotaIdRomaneio: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ValidaRotaMonitoramentoPOI: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Romaneio: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_BuscaAjudanteRomaneio: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_InserirViagemTrafegus: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_VeiculoTrafegus: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_MotoristaTrafegus: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_OrigemEmpresaTrafegus: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_LocalEntregaTrafegus: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ConhecimentosTrafegus: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_NFeConhecimentosTrafegus: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ConhecimentoUltimaEntregaTrafegus: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ViagemFaturada: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Entregas: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_NotasFiscais: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ItensNotasFiscais: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Pedido: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ValidaClienteRavex: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ItemPedido: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Peso: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Peso_Alt: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_TipoVeiculo: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Veiculo: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_PedidoIntegracao: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Romaneio: TDataSource
    DataSet = Q_Romaneio
  end
  object pnlRomaneio: TPanel
    Height = 57
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    object lblRomaneio: TLabel
      Left = 12
      Top = 10
      Caption = 'Romaneio:'
    end
    object dbRomaneio: TDBText
      Left = 96
      Top = 9
      Width = 120
      Height = 15
      DataSource = DS_Romaneio
      DataField = 'SEQUENCIAL_ROMANEIO'
      Font.Name = 'Tahoma'
      Font.Size = 9
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object lblTransportador: TLabel
      Left = 232
      Top = 10
      Caption = 'Transportador:'
    end
    object dbCodTransportador: TDBText
      Left = 320
      Top = 9
      Width = 70
      Height = 15
      DataSource = DS_Romaneio
      DataField = 'ID_ENTIDADE_MOTORISTA'
      Font.Name = 'Tahoma'
      Font.Size = 9
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object dbTransportador: TDBText
      Left = 396
      Top = 9
      Width = 400
      Height = 15
      DataSource = DS_Romaneio
      DataField = 'NOME'
      Font.Name = 'Tahoma'
      Font.Size = 9
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object lblPlaca: TLabel
      Left = 12
      Top = 34
      Caption = 'Placa:'
    end
    object dbPlaca: TDBText
      Left = 96
      Top = 33
      Width = 120
      Height = 15
      DataSource = DS_Romaneio
      DataField = 'PLACA_VEICULO'
      Font.Name = 'Tahoma'
      Font.Size = 9
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
  end
  object pnlOperacoes: TPanel
    Left = 689
    Top = 57
    Width = 120
    Height = 411
    Align = alRight
    BevelOuter = bvNone
    Color = clWhite
    object lblOperacoes: TLabel
      Left = 16
      Top = 8
      Caption = 'Operações'
      Font.Style = [fsBold]
    end
    object btn_Envia: TButton
      Left = 16
      Top = 32
      Width = 90
      Height = 28
      Caption = 'Envia'
      TabOrder = 0
    end
    object btnCorrige: TButton
      Left = 16
      Top = 68
      Width = 90
      Height = 28
      Caption = 'Resolve'
      TabOrder = 1
    end
    object btnCancela: TButton
      Left = 16
      Top = 104
      Width = 90
      Height = 28
      Caption = 'Cancela'
      TabOrder = 2
    end
    object btnEnviaCarga: TButton
      Left = 16
      Top = 140
      Width = 90
      Height = 28
      Caption = 'Envia Carga'
      Visible = False
      TabOrder = 3
    end
    object btnEnviaPedidos: TButton
      Left = 16
      Top = 176
      Width = 90
      Height = 28
      Caption = 'Envia Pedidos'
      Visible = False
      TabOrder = 4
    end
    object btnProcessaRetorno: TButton
      Left = 16
      Top = 212
      Width = 90
      Height = 28
      Caption = 'Processa Retorno'
      Visible = False
      TabOrder = 5
    end
    object btnCancelaRota: TButton
      Left = 16
      Top = 248
      Width = 90
      Height = 28
      Caption = 'Cancelar Rotas'
      Visible = False
      TabOrder = 6
    end
    object btnApisulEnvia: TButton
      Left = 16
      Top = 284
      Width = 90
      Height = 28
      Caption = 'Envia Apisul'
      Font.Color = clBlue
      Visible = False
      TabOrder = 7
    end
    object btnApisulBusca: TButton
      Left = 16
      Top = 320
      Width = 90
      Height = 28
      Caption = 'Busca Apisul'
      Font.Color = clBlue
      Visible = False
      TabOrder = 8
    end
    object btnApisulCancela: TButton
      Left = 16
      Top = 356
      Width = 90
      Height = 28
      Caption = 'Cancela Apisul'
      Visible = False
      TabOrder = 9
    end
  end
  object gbProgresso: TGroupBox
    Top = 57
    Width = 689
    Height = 411
    Align = alClient
    Caption = ' Progresso '
    Font.Style = [fsBold]
    object memoRetorno: TRichEdit
      Left = 2
      Top = 15
      Width = 685
      Height = 394
      Align = alClient
      ScrollBars = ssVertical
      ReadOnly = True
      TabOrder = 0
    end
    object mmRequest: TMemo
      Left = 2
      Top = 300
      Width = 685
      Height = 100
      Visible = False
      TabOrder = 1
    end
  end
end
