object F_PesquisaGlobal5Report: TF_PesquisaGlobal5Report
  Width = 760
  Height = 480
  Caption = 'Pesquisa '
  ActiveControl = Word_Search
  KeyPreview = True
  Position = poScreenCenter
  object UpdQuery: TUpdateSQL
  end
  object Query: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = UpdQuery
  end
  object DataSource1: TDataSource
    DataSet = Query
  end
  object Panel_ToolBar: TPanel
    Width = 760
    Height = 37
    Align = alTop
    Color = clWhite
    object B_OK: TSpeedButton
      Top = 2
      Width = 60
      Height = 33
      Caption = '&OK'
    end
    object B_Cancela: TSpeedButton
      Left = 60
      Top = 2
      Width = 60
      Height = 33
      Caption = '&Cancela'
    end
    object B_Localiza: TSpeedButton
      Left = 120
      Top = 2
      Width = 60
      Height = 33
      Enabled = False
      Caption = '&Localizar'
      Hint = 'Localiza um registro'
      ShowHint = True
    end
  end
  object Panel_Pesquisa: TPanel
    Top = 37
    Width = 760
    Height = 60
    Align = alTop
    object ComboBox1: TComboBox
      Left = 8
      Top = 6
      Width = 160
      Height = 22
      Style = csDropDownList
    end
    object ComboBox2: TComboBox
      Left = 172
      Top = 6
      Width = 100
      Height = 22
      Items = (
        'Iniciado'
        'Finalizado'
        'Contendo'
        '='
        '<'
        '<='
        '>'
        '>='
        '<>')
      Style = csDropDownList
    end
    object Word_Search: TEdit
      Left = 276
      Top = 6
      Width = 250
      Height = 22
    end
    object RadioMaiuscula: TRadioButton
      Left = 8
      Top = 34
      Width = 100
      Height = 20
      Caption = '&Maiúsculas'
      Checked = True
    end
    object RadioMinuscula: TRadioButton
      Left = 112
      Top = 34
      Width = 100
      Height = 20
      Caption = 'Mi&núsculas'
    end
    object RadioIdentico: TRadioButton
      Left = 216
      Top = 34
      Width = 100
      Height = 20
      Caption = '&Idêntico'
    end
    object pnlAtivo: TPanel
      Left = 540
      Top = 4
      Width = 210
      Height = 26
      BevelOuter = bvNone
      Visible = False
      object chkAtivos: TCheckBox
        Left = 4
        Top = 4
        Width = 80
        Height = 17
        Caption = 'Ativos'
        Checked = True
      end
      object chkInativos: TCheckBox
        Left = 100
        Top = 4
        Width = 80
        Height = 17
        Caption = 'Inativos'
      end
    end
  end
  object pnlMultiplasSelecao: TPanel
    Top = 97
    Width = 760
    Height = 33
    Align = alTop
    BevelOuter = bvNone
    Visible = False
    object btnSelecionarTodos: TButton
      Left = 8
      Top = 4
      Width = 120
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object btnDesmarcarTodos: TButton
      Left = 132
      Top = 4
      Width = 120
      Height = 25
      Caption = 'Desmarcar Todos'
    end
    object btnInverterSelecao: TButton
      Left = 256
      Top = 4
      Width = 120
      Height = 25
      Caption = 'Inverter Seleção'
    end
  end
  object grdPesquisa: TcxGrid
    Top = 130
    Width = 760
    Height = 350
    Align = alClient
    object grdPesquisaView: TcxGridDBTableView
      DataController.DataSource = DataSource1
      OptionsView.GroupByBox = False
      OptionsData.Inserting = False
      OptionsData.Deleting = False
      object grdColunSelecionado: TcxGridDBColumn
        Caption = 'Sel.'
        Width = 30
        Visible = False
        Properties.Kind = pkCheckBox
        Properties.ValueChecked = 1
        Properties.ValueUnchecked = 0
      end
      object grdColuna1: TcxGridDBColumn
        Width = 80
        Options.Editing = False
      end
      object grdColuna2: TcxGridDBColumn
        Width = 80
        Options.Editing = False
      end
      object grdColuna3: TcxGridDBColumn
        Width = 80
        Options.Editing = False
      end
      object grdColuna4: TcxGridDBColumn
        Width = 80
        Options.Editing = False
      end
      object grdColuna5: TcxGridDBColumn
        Width = 80
        Options.Editing = False
      end
      object grdColuna6: TcxGridDBColumn
        Width = 80
        Options.Editing = False
      end
      object grdColuna7: TcxGridDBColumn
        Width = 80
        Options.Editing = False
      end
      object grdColuna8: TcxGridDBColumn
        Width = 80
        Options.Editing = False
      end
      object grdColuna9: TcxGridDBColumn
        Width = 80
        Options.Editing = False
      end
      object grdAtivo: TcxGridDBColumn
        Visible = False
        Options.Editing = False
      end
    end
    object grdPesquisaLevel: TcxGridLevel
      GridView = grdPesquisaView
    end
  end
end
