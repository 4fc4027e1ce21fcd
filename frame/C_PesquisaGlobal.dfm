object F_PesquisaGlobal: TF_PesquisaGlobal
  Width = 600
  Height = 420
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
      ShortCut = 27
    end
  end
  object Panel_ToolBar: TPanel
    Width = 600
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
      Left = 120
      Top = 2
      Width = 60
      Height = 33
      Visible = False
      Caption = '&Tabela'
    end
  end
  object Panel_Pesquisa: TPanel
    Top = 37
    Width = 600
    Height = 60
    Align = alTop
    object Label1: TLabel
      Left = 8
      Top = 6
      Width = 110
      Height = 16
      Caption = 'Modo de Pesquisa:'
    end
    object RadioButton1: TRadioButton
      Left = 120
      Top = 4
      Width = 90
      Height = 20
      Caption = 'Conteúdo'
      Checked = True
    end
    object RadioButton2: TRadioButton
      Left = 214
      Top = 4
      Width = 100
      Height = 20
      Caption = 'Iniciado por'
    end
    object RadioButton3: TRadioButton
      Left = 318
      Top = 4
      Width = 110
      Height = 20
      Caption = 'Finalizado por'
    end
    object Word_Search: TEdit
      Left = 8
      Top = 30
      Width = 420
      Height = 22
    end
    object B_Pesquisa: TButton
      Left = 436
      Top = 28
      Width = 90
      Caption = '&Pesquisar'
    end
  end
  object DBGrid1: TDBGrid
    Top = 97
    Width = 600
    Height = 323
    Align = alClient
    Font.Style = [fsBold]
    DataSource = DataSource1
    ReadOnly = True
  end
end
