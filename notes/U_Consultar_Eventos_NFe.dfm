inherited F_Consultar_Eventos_NFe: TF_Consultar_Eventos_NFe
  Width = 820
  Height = 560
  Caption = 'Consultar Eventos NF-e'
  object Q_NFe: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_NFE: TDataSource
    DataSet = Q_NFe
  end
  object Up_Eventos: TUpdateSQL
    ModifySQL.Strings = (
      'update DURNA_nfe.nota_fiscal_eventos'
      '   set id_nota_fiscal = :id_nota_fiscal, handle_edoc = :handle_edoc, data_hora = :data_hora,'
      '       tipo = :tipo, protocolo = :protocolo, situacao = :situacao, motivo = :motivo, xml = :xml'
      ' where id_nota_fiscal_eventos = :OLD_id_nota_fiscal_eventos')
  end
  object Q_Eventos: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Up_Eventos
  end
  object DS_Eventos: TDataSource
    DataSet = Q_Eventos
  end
  object Q_ParametrosEDoc: TQuery
    DatabaseName = 'Data_Base'
  end
  inherited Panel_ToolBar: TPanel
    Width = 820
    inherited Panel_TopToolBar: TPanel
      Width = 820
      inherited ToolBar1: TToolBar
        Width = 820
        inherited B_Visualiza: TSpeedButton
          Caption = '&Sair'
          Hint = 'Fechar a tela'
        end
        inherited B_Imprime: TSpeedButton
          Caption = '&Localizar'
          Hint = 'Localizar eventos da NF-e'
        end
        inherited B_Exportar: TSpeedButton
          Width = 70
          Visible = True
          Caption = '&Baixar XML'
          Hint = 'Baixar e exportar o arquivo XML'
          ShowHint = True
        end
        inherited B_Sair: TSpeedButton
          Visible = False
        end
      end
    end
  end
  object pnlNFe: TPanel
    Top = 48
    Width = 820
    Height = 190
    Align = alTop
    BevelOuter = bvNone
    object L_ID: TLabel
      Left = 8
      Top = 4
      Caption = 'ID'
    end
    object DBEdit_ID: TDBEdit
      Left = 8
      Top = 18
      Width = 80
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'ID_NOTA_FISCAL'
    end
    object L_Tipo: TLabel
      Left = 96
      Top = 4
      Caption = 'Tipo'
    end
    object DBEdit_Tipo: TDBEdit
      Left = 96
      Top = 18
      Width = 80
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'TIPO'
    end
    object L_Documento: TLabel
      Left = 184
      Top = 4
      Caption = 'Documento'
    end
    object DBEdit_Documento: TDBEdit
      Left = 184
      Top = 18
      Width = 100
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'NUMERO_DOCUMENTO'
    end
    object L_Chave: TLabel
      Left = 292
      Top = 4
      Caption = 'Chave de Acesso'
    end
    object DBEdit_Chave: TDBEdit
      Left = 292
      Top = 18
      Width = 320
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'CHAVE_ACESSO'
    end
    object L_Entidade: TLabel
      Left = 8
      Top = 44
      Caption = 'Entidade'
    end
    object DBEdit_Entidade: TDBEdit
      Left = 8
      Top = 58
      Width = 80
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'ID_ENTIDADE_DEST'
    end
    object L_RazaoSocial: TLabel
      Left = 96
      Top = 44
      Caption = 'Razão Social'
    end
    object DBEdit_RazaoSocial: TDBEdit
      Left = 96
      Top = 58
      Width = 516
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'NOME_DEST'
    end
    object L_DataEmissao: TLabel
      Left = 620
      Top = 44
      Caption = 'Data Emissão'
    end
    object DBEdit_DataEmissao: TDBEdit
      Left = 620
      Top = 58
      Width = 90
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'DATA_EMISSAO'
    end
    object L_Valor: TLabel
      Left = 716
      Top = 44
      Caption = 'Valor'
    end
    object DBEdit_Valor: TDBEdit
      Left = 716
      Top = 58
      Width = 96
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'VALOR_TOTAL'
    end
    object L_Situacao: TLabel
      Left = 8
      Top = 84
      Caption = 'Situação'
    end
    object DBEdit_Situacao: TDBEdit
      Left = 8
      Top = 98
      Width = 300
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'SITUACAO_NOTA'
    end
    object L_Modo: TLabel
      Left = 316
      Top = 84
      Caption = 'Modo'
    end
    object DBEdit_Modo: TDBEdit
      Left = 316
      Top = 98
      Width = 296
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'MODO'
    end
    object L_Protocolo: TLabel
      Left = 8
      Top = 124
      Caption = 'Protocolo'
    end
    object DBEdit_Protocolo: TDBEdit
      Left = 8
      Top = 138
      Width = 300
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'PROTOCOLO'
    end
    object L_FeitoPor: TLabel
      Left = 316
      Top = 124
      Caption = 'Feito por'
    end
    object DBEdit_FeitoPor: TDBEdit
      Left = 316
      Top = 138
      Width = 150
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_NFE
      DataField = 'USUARIO_CRIACAO'
    end
    object gbCancelamento: TGroupBox
      Left = 480
      Top = 120
      Width = 332
      Height = 64
      Caption = ' Cancelamento '
      object L_ProtocoloCancelamento: TLabel
        Left = 8
        Top = 16
        Caption = 'Protocolo'
      end
      object DBEdit_ProtocoloCancelamento: TDBEdit
        Left = 8
        Top = 32
        Width = 200
        Height = 21
        Color = clMenu
        ReadOnly = True
        DataSource = DS_NFE
        DataField = 'PROTOCOLO_CANCELAMENTO'
      end
      object L_UsuarioCancelamento: TLabel
        Left = 216
        Top = 16
        Caption = 'Feito por'
      end
      object DBEdit_UsuarioCancelamento: TDBEdit
        Left = 216
        Top = 32
        Width = 108
        Height = 21
        Color = clMenu
        ReadOnly = True
        DataSource = DS_NFE
        DataField = 'USUARIO_CANCELAMENTO'
      end
    end
  end
  object gbEventos: TGroupBox
    Top = 238
    Width = 820
    Height = 322
    Align = alClient
    Caption = ' Eventos vinculados à NF-e  '
    object grdEventos: TcxGrid
      Left = 8
      Top = 16
      Width = 804
      Height = 264
      object grdEventosView: TcxGridDBTableView
        DataController.DataSource = DS_Eventos
        OptionsView.GroupByBox = False
        OptionsData.Inserting = False
        OptionsData.Deleting = False
        object grdEventosCheck: TcxGridDBColumn
          Caption = 'Check'
          Width = 50
          DataBinding.FieldName = 'check'
          Properties.Kind = pkCheckBox
          Properties.ValueChecked = 1
          Properties.ValueUnchecked = 0
          Properties.ImmediatePost = True
        end
        object grdEventosDATA_HORA: TcxGridDBColumn
          Caption = 'Data Hora'
          Width = 130
          DataBinding.FieldName = 'DATA_HORA'
          Properties.DisplayFormat = 'dd/mm/yyyy hh:mm:ss'
          Options.Editing = False
        end
        object grdEventosTIPO: TcxGridDBColumn
          Caption = 'Evento'
          Width = 160
          DataBinding.FieldName = 'TIPO'
          Options.Editing = False
        end
        object grdEventosPROTOCOLO: TcxGridDBColumn
          Caption = 'Protocolo'
          Width = 120
          DataBinding.FieldName = 'PROTOCOLO'
          Options.Editing = False
        end
        object grdEventosSITUACAO: TcxGridDBColumn
          Caption = 'Situação'
          Width = 60
          DataBinding.FieldName = 'SITUACAO'
          Options.Editing = False
        end
        object grdEventosMOTIVO: TcxGridDBColumn
          Caption = 'Retorno SEFAZ'
          Width = 280
          DataBinding.FieldName = 'MOTIVO'
          Options.Editing = False
        end
      end
      object grdEventosLevel: TcxGridLevel
        GridView = grdEventosView
      end
    end
    object b_SelecionarTodos: TButton
      Left = 8
      Top = 288
      Width = 120
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object b_DesmarcarTodos: TButton
      Left = 132
      Top = 288
      Width = 120
      Height = 25
      Caption = 'Desmarcar Todos'
    end
    object b_InverterSelecao: TButton
      Left = 256
      Top = 288
      Width = 120
      Height = 25
      Caption = 'Inverter Seleção'
    end
  end
end
