object F_PesquisaGlobal2: TF_PesquisaGlobal2
  Height = 440
  Caption = 'Pesquisa '
  PopupMenu = PopupMenu1
  KeyPreview = True
  Position = poScreenCenter
  object Query: TQuery
    DatabaseName = 'Data_Base'
  end
  object DataSource1: TDataSource
    DataSet = Query
  end
  object PopupMenu1: TPopupMenu
    object Pesquisa1: TMenuItem
      Caption = '&Pesquisar'
    end
    object Cancela1: TMenuItem
      Caption = '&Cancela'
    end
  end
  object Panel_ToolBar: TPanel
    Width = 640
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
    object B_Tabela: TSpeedButton
      Left = 180
      Top = 2
      Width = 60
      Height = 33
      Visible = False
      Caption = '&Tabela'
    end
  end
  object Panel_Pesquisa: TPanel
    Top = 37
    Width = 640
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
        'Contendo'
        'Iniciado'
        'Finalizado'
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
    object B_Pesquisa: TButton
      Left = 532
      Top = 4
      Width = 90
      Caption = '&Pesquisar'
    end
  end
  object DBGrid1: TDBGrid
    Top = 97
    Width = 640
    Height = 343
    Align = alClient
    Font.Style = [fsBold]
    DataSource = DataSource1
    ReadOnly = True
  end
end
