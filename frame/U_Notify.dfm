inherited F_Notify: TF_Notify
  Width = 760
  Height = 640
  Caption = 'Notificação'
  object OpenDialog1: TOpenDialog
  end
  object Q_Remetente: TQuery
    DatabaseName = 'Data_Base'
  end
  object Up_Destinatarios: TUpdateSQL
  end
  object Q_Destinatarios: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Up_Destinatarios
  end
  object DS_Destinatarios: TDataSource
    DataSet = Q_Destinatarios
  end
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        object B_Enviar: TSpeedButton
          Width = 60
          Caption = '&Enviar'
          Hint = 'Enviar as notificações'
          ShowHint = True
        end
        object B_Modelo: TSpeedButton
          Width = 60
          Caption = '&Modelo'
          Hint = 'Usar um texto padrão'
          ShowHint = True
        end
      end
    end
  end
  object pnlDestinatarios: TPanel
    Top = 48
    Width = 760
    Height = 200
    Align = alTop
    BevelOuter = bvNone
    object grdDestinatarios: TcxGrid
      Width = 640
      Height = 200
      Align = alLeft
      object grdDestinatariosView: TcxGridDBTableView
        DataController.DataSource = DS_Destinatarios
        OptionsView.GroupByBox = False
        OptionsData.Inserting = False
        OptionsData.Deleting = False
        object grdDestinatariosSEL: TcxGridDBColumn
          Caption = ''
          Width = 30
          DataBinding.FieldName = 'SEL'
          Properties.Kind = pkCheckBox
          Properties.ValueChecked = 1
          Properties.ValueUnchecked = 0
        end
        object grdDestinatariosCODIGO: TcxGridDBColumn
          Caption = 'Código'
          Width = 70
          DataBinding.FieldName = 'CODIGO'
          Options.Editing = False
        end
        object grdDestinatariosNOME: TcxGridDBColumn
          Caption = 'Nome'
          Width = 240
          DataBinding.FieldName = 'NOME'
          Options.Editing = False
        end
        object grdDestinatariosEMAIL: TcxGridDBColumn
          Caption = 'Email'
          Width = 290
          DataBinding.FieldName = 'EMAIL'
        end
      end
      object grdDestinatariosLevel: TcxGridLevel
        GridView = grdDestinatariosView
      end
    end
    object B_Email: TSpeedButton
      Left = 648
      Top = 4
      Width = 104
      Height = 25
      Caption = 'Outros E&mails'
      Hint = 'Acrescentar outro email da entidade'
      ShowHint = True
    end
    object b_SelecionarTodos: TButton
      Left = 648
      Top = 36
      Width = 104
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object b_DesmarcarTodos: TButton
      Left = 648
      Top = 66
      Width = 104
      Height = 25
      Caption = 'Desmarcar Todos'
    end
    object b_InverterSelecao: TButton
      Left = 648
      Top = 96
      Width = 104
      Height = 25
      Caption = 'Inverter Seleção'
    end
  end
  object pnlMensagem: TPanel
    Top = 248
    Width = 760
    Height = 260
    Align = alClient
    BevelOuter = bvNone
    object lblRemetente: TLabel
      Left = 8
      Top = 8
      Caption = 'Remetente'
    end
    object cbRemetente: TComboBox
      Left = 80
      Top = 4
      Width = 300
      Height = 22
    end
    object lblAssunto: TLabel
      Left = 8
      Top = 36
      Caption = 'Assunto'
    end
    object edtAssunto: TEdit
      Left = 80
      Top = 32
      Width = 670
      Height = 22
    end
    object mmMensagem: TMemo
      Left = 8
      Top = 60
      Width = 742
      Height = 248
      ScrollBars = ssVertical
    end
  end
  object pnlAnexos: TPanel
    Top = 508
    Width = 760
    Height = 132
    Align = alBottom
    BevelOuter = bvNone
    object lbAnexos: TListBox
      Left = 8
      Top = 4
      Width = 632
      Height = 120
    end
    object B_Anexar: TSpeedButton
      Left = 648
      Top = 4
      Width = 104
      Height = 25
      Caption = '&Anexar'
      Hint = 'Anexar um arquivo'
      ShowHint = True
    end
    object B_Remover: TSpeedButton
      Left = 648
      Top = 34
      Width = 104
      Height = 25
      Caption = '&Remover'
      Hint = 'Remover o arquivo selecionado'
      ShowHint = True
    end
  end
end
